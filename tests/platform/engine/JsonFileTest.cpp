// The one JSON reader: files are read defensively and every problem is named by file,
// object path and field, in one form, whoever reads.
#include "../store/StoreFolder.h"
#include "HostileJson.h"
#include "engine/JsonFile.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace {
// A small settings file: a required name, an optional size, a list of parts and an
// object of options.
struct Settings {
    std::string name;
    // Stays at one in each direction when the file gives no size.
    glm::vec3 size{1.0f};
    std::vector<int> ids;
    bool loud = false;
};

// Goes on reading after a problem, so that one pass finds them all. The result may then be
// incomplete, and the caller has to ask json.ok() before using it.
Settings ReadSettings(JsonFile& json) {
    Settings s;
    JsonObject top = json.Top();
    // Problems are kept in the order they are found, so with this call first an unknown field
    // comes before a bad name in the summary.
    top.OnlyKnown({"name", "size", "parts", "options"});
    // A name that is not there is a problem, while an absent size below just keeps its default.
    top.Require("name", s.name);
    top.Read("size", s.size);
    std::vector<JsonObject> parts;
    // Find comes first because the list may be left out. Objects then refuses the list as a whole
    // if one of its elements is no object, as in [{"id": 1}, 2].
    if (top.Find("parts") && top.Objects("parts", parts)) {
        for (JsonObject& part : parts) {
            int id = 0;
            // An id is kept only if it was read. A bad one is reported under its index, such as
            // parts[1].id, and does not end up in the list as 0.
            if (part.Require("id", id)) s.ids.push_back(id);
        }
    }
    // Needs no check beforehand: without options in the file nothing is read and nothing reported,
    // and options of the wrong kind give one problem, not a second one for loud.
    top.Object("options").Read("loud", s.loud);
    return s;
}

struct Case {
    const char* text;
    std::string expected;  // the summary after "settings.json: "; empty: read whole
};
}  // namespace

TEST(JsonFileTest, EveryProblemNamesTheFileTheObjectAndTheField) {
    const Case cases[] = {
        {R"({"name": "a", "options": {"loud": 3}})", "/: options.loud: expected boolean, got number 3"},
        {R"({"name": "a", "parts": [{"id": 1}, {"id": "x"}]})", "/: parts[1].id: expected integer, got string \"x\""},
        {R"({"name": "a", "parts": [{"id": 1}, 2]})", "/: parts: expected a list of objects"},
        {R"({"name": "a", "parts": [{}]})", "/: parts[0].id: missing"},
        {R"({"size": [1, 2, 3]})", "/: name: missing"},
        {R"({"name": 5})", "/: name: expected string, got number 5"},
        {R"({"name": "a", "size": [1, 1e39, 1]})",
         "/: size: out of range: [1, 1e+39, 1] (expected list of 3 numbers, each finite)"},
        {R"({"name": "a", "colour": "red"})", "/: colour: unknown field"},
        {R"({"name": "a", "options": []})", "/: options: expected a JSON object"},
        {R"({"colour": 1, "name": false})",
         "/: colour: unknown field (and 1 more problems)"},  // every problem is found, the first shown
        {R"({"name": "a", "size": [1, 2, 3], "parts": [{"id": 7}], "options": {"loud": true}})", ""},
    };
    for (const Case& c : cases) {
        JsonFile json = JsonFile::FromText("settings.json", c.text);
        // Comes before json.ok(), since wrong fields are found only by reading them.
        const Settings read = ReadSettings(json);
        if (c.expected.empty()) {
            EXPECT_TRUE(json.ok()) << json.Summary();
            EXPECT_EQ(read.name, "a");
            EXPECT_EQ(read.size, glm::vec3(1, 2, 3));
            EXPECT_EQ(read.ids, std::vector<int>{7});
            EXPECT_TRUE(read.loud);
        } else {
            EXPECT_FALSE(json.ok()) << c.text;
            EXPECT_EQ(json.Summary(), "settings.json: " + c.expected) << c.text;
        }
    }
}

TEST(JsonFileTest, FilesThatCannotBeTakenWholeAreRefusedBeforeAnyFieldIsRead) {
    const StoreFolder folder;
    const std::string path = folder.File("settings.json");
    for (const HostileJson& file : HostileJsonFiles()) {
        file.make(path);
        JsonFile json = JsonFile::Read(path);
        ReadSettings(json);
        // ReadSettings asked for the required name all the same. That it is not reported as
        // missing as well shows that a refused file keeps just its first cause.
        ASSERT_EQ(json.Problems().size(), 1u) << file.what << ": nothing more is said of what was not read";
        EXPECT_EQ(json.Summary(), path + ": " + file.expected) << file.what;
    }
    JsonFile missing = JsonFile::Read(folder.File("missing.json"));
    EXPECT_EQ(missing.Summary(), folder.File("missing.json") + ": cannot be read");
}
