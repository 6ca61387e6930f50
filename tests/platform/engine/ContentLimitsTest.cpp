// Hostile content: numbers that do not fit their fields, values nested thousands
// deep, asset paths that leave the content folder or name no regular file. Each is
// refused whole with the file, the object and the field; nothing is half-loaded.
#include "../store/StoreFolder.h"
#include "HostileJson.h"
#include "Probe.h"
#include "engine/Scene.h"
#include "engine/SceneFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {
// Gives each test a content folder of its own and an engine that reads from it. The scene "Before"
// is the marker: while it is still active, a refused load has changed nothing.
class ContentLimitsTest : public ::testing::Test {
protected:
    ContentLimitsTest() {
        // Has to exist before SetContentDir, which reads it and fails when it is not a proper
        // build list.
        Write("build.json", R"({"scenes": []})");
        EXPECT_TRUE(engine.scenes.SetContentDir(folder.Path().string()));
        engine.scenes.CreateScene("Before");
    }

    void Write(const std::string& name, const std::string& text) const {
        // Lets a name carry a folder, as "templates/deep.json" does.
        fs::create_directories((folder.Path() / name).parent_path());
        std::ofstream(folder.Path() / name) << text;
    }
    // Loads a scene of one object /Leaf with these members; the error, empty when it loaded.
    std::string LoadLeaf(const std::string& members) {
        // The members are pasted in as raw JSON after a comma, so there must be at least one; an
        // empty string would leave a comma before the brace and spoil the file.
        Write("scene.json", R"({"scene": "Hostile", "objects": [{"name": "Leaf", )" + members + "}]}");
        return LoadFile(folder.File("scene.json"));
    }
    std::string LoadFile(const std::string& path) {
        std::string error;
        // Success is told by the empty string, and the loaded scene then stays active. A caller
        // that goes on to expect a refusal must first put "Before" back.
        if (engine.scenes.LoadSceneNow(path, &error)) return "";
        EXPECT_EQ(engine.scenes.activeScene()->name, "Before") << "nothing half-loaded";
        return error;
    }
    // Loads the case's scene: refused with the expected message, or loaded when none is expected.
    void Check(const std::string& members, const std::string& expected) {
        const std::string error = LoadLeaf(members);
        if (expected.empty()) {
            EXPECT_EQ(error, "") << members.substr(0, 80);
            // The load that just succeeded replaced the marker scene, and the next refused case
            // compares against it.
            engine.scenes.CreateScene("Before");
        } else {
            // Only the first 80 characters are shown, since some cases are many thousands of
            // brackets long.
            EXPECT_NE(error.find(expected), std::string::npos) << members.substr(0, 80) << " gave: " << error;
        }
    }
    static std::string Repeated(const std::string& text, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += text;
        return out;
    }
    // Nested(2, "1") gives [[1]], and a depth of 0 gives the inner text alone. The depth must not
    // be negative: the cast would turn it into an enormous length.
    static std::string Nested(int depth, const std::string& inner) {
        return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
    }
    // Returns a single "components" member, ready to be passed to LoadLeaf or put inside a
    // template's object.
    static std::string Probe(const std::string& fields) {
        return R"("components": [{"type": "TestProbe", )" + fields + "}]";
    }

    // Declared before the engine, so the folder is still there when the engine is destroyed.
    StoreFolder folder;
    Engine engine;
};

struct Case {
    std::string members;
    std::string expected;  // a part of the error; empty: the scene loads
};
}  // namespace

// Integers are tried at both ends of 32 bits and one step beyond: 2147483647 loads, 2147483648
// does not. For floats the largest finite value is about 3.4028e38, so 3.4e38 loads and -3.5e38 is
// refused although a double holds it easily.
TEST_F(ContentLimitsTest, NumbersThatDoNotFitTheirFieldAreRefused) {
    const Case cases[] = {
        {Probe(R"("count": 1e10)"),
         "/Leaf: TestProbe.count: out of range: 10000000000 (expected an integer from -2147483648 to 2147483647)"},
        {Probe(R"("count": -2147483649)"), "/Leaf: TestProbe.count: out of range: -2147483649"},
        {Probe(R"("count": 2147483648)"), "/Leaf: TestProbe.count: out of range: 2147483648"},
        {Probe(R"("count": 2147483647)"), ""},
        {Probe(R"("count": -2147483648)"), ""},
        {Probe(R"("speed": 1e300)"), "/Leaf: TestProbe.speed: out of range: 1e+300 (expected a finite number)"},
        {Probe(R"("speed": -3.5e38)"), "/Leaf: TestProbe.speed: out of range: -3.5e+38"},
        {Probe(R"("speed": 3.4e38)"), ""},
        {Probe(R"("offset": [0, 1e39, 0])"), "/Leaf: TestProbe.offset: out of range"},
        {R"("position": [1e300, 0, 0])", "/Leaf: position: out of range"},
        {R"("scale": [1, 1, -1e40])", "/Leaf: scale: out of range"},
        {R"("layer": 32)", "/Leaf: layer: expected a layer from 0 to 31, got 32"},
        {R"("layer": -1)", "/Leaf: layer: expected a layer from 0 to 31, got -1"},
        {R"("layer": 1e10)", "/Leaf: layer: expected a layer from 0 to 31"},
        {R"("layer": 31)", ""},
    };
    // An empty expectation must stay empty: with the file name put before it, Check would take the
    // case for one that has to be refused.
    for (const Case& c : cases) Check(c.members, c.expected.empty() ? "" : "scene.json: " + c.expected);
}

TEST_F(ContentLimitsTest, ValuesAndObjectsNestedTooDeeplyAreRefusedBeforeAnyIsRead) {
    // Each opening has its closing, so the text is valid JSON and its depth is the only reason to
    // refuse it.
    const std::string deepChildren =
        Repeated(R"({"name": "N", "children": [)", 10000) + R"({"name": "End"})" + Repeated("]}", 10000);
    // The scene's own levels (file, objects, object, components, component) come first.
    const int sceneLevels = 5;
    // The limit is tried from both sides. 95 lists inside the 5 levels of the scene make 100,
    // which passes the depth check and fails only because a list is no integer; 96 make 101 and
    // are refused for depth. The string case, with its escaped quote, shows that brackets inside
    // text do not count as nesting.
    const Case cases[] = {
        {Probe(R"("count": )" + Nested(10000, "")), "scene.json: /: (file): nested deeper than 100 levels"},
        {Probe(R"("title": "[[\"[[)" + std::string(5000, '[') + R"(")"), ""},  // brackets in a string
        {Probe(R"("count": )" + Nested(100 - sceneLevels, "1")), "TestProbe.count: expected integer, got list"},
        {Probe(R"("count": )" + Nested(101 - sceneLevels, "1")), "nested deeper than 100 levels"},
        {R"("children": [)" + deepChildren + "]", "nested deeper than 100 levels"},
    };
    for (const Case& c : cases) Check(c.members, c.expected);
    // Template files and scenario values are read the same way.
    Write("templates/deep.json", R"({"name": "Deep", )" + Probe(R"("list": )" + Nested(20000, "")) + "}");
    // The scene itself is shallow here. The error names deep.json, the template it refers to, and
    // not the scene that asked for it.
    EXPECT_NE(LoadLeaf(Probe(R"("spawn": "templates/deep.json")")).find("deep.json: /: (file): nested deeper"),
              std::string::npos);
    Value value;
    std::string error;
    // A value parsed from plain text has no file or object to name, so the message comes without
    // any prefix.
    EXPECT_FALSE(Value::Parse(Nested(20000, ""), value, error));
    EXPECT_EQ(error, "nested deeper than 100 levels");
    // Ordinary nesting still parses, into the same value and error that the failed call used.
    EXPECT_TRUE(Value::Parse("[[1], {\"a\": [2]}]", value, error)) << error;
}

TEST_F(ContentLimitsTest, AssetPathsStayInsideTheContentFolderAndNameRegularFiles) {
    const StoreFolder outside;
    // A well-formed template, so that paths to it can be refused only for where they lead.
    std::ofstream(outside.File("crate.json")) << R"({"name": "Crate"})";
    fs::create_directories(folder.Path() / "templates");
    // By its name the link lies inside the content folder; only following it shows that the file
    // is outside.
    fs::create_symlink(outside.File("crate.json"), folder.Path() / "templates" / "linked.json");
    // Opening a FIFO to read waits until someone writes to it, so a reader that opened this one
    // would hang the test instead of failing it.
    ASSERT_EQ(mkfifo((folder.Path() / "templates" / "pipe.json").c_str(), 0600), 0);
    Write("templates/fine.json", R"({"name": "Fine"})");
    fs::create_directories(folder.Path() / "folder.json");
    // Climbs to the root and comes down again into the other folder, whose absolute path loses its
    // leading slash to be joined on. Steps beyond the root stay at the root, so there may be more
    // of them than the content folder is deep.
    const std::string climb = "../../../../../../../../" + outside.Path().string().substr(1) + "/crate.json";
    const Case cases[] = {
        {Probe(R"("spawn": ")" + climb + R"(")"),
         "TestProbe.spawn: dangling reference: template file " + climb + " is outside the content folder"},
        {Probe(R"("spawn": ")" + outside.File("crate.json") + R"(")"), "is outside the content folder"},
        {Probe(R"("spawn": "templates/../../x.json")"), "is outside the content folder"},
        {Probe(R"("spawn": "templates/linked.json")"), "is outside the content folder"},
        {Probe(R"("spawn": "templates/pipe.json")"), "templates/pipe.json is not a regular file"},
        {Probe(R"("spawn": "folder.json")"), "folder.json is not a regular file"},
        {Probe(R"("spawn": "templates/missing.json")"), "dangling reference: no template file"},
        {Probe(R"("spawn": "templates/./fine.json")"), ""},
    };
    // Dots alone are no reason to refuse: "templates/./fine.json" stays inside and loads, while
    // "templates/../../x.json" ends one level above the folder.
    for (const Case& c : cases) Check(c.members, c.expected);
}

TEST_F(ContentLimitsTest, TextFilesAreRegularFilesOfBoundedSize) {
    ASSERT_EQ(mkfifo(folder.File("pipe.json").c_str(), 0600), 0);
    std::ofstream(folder.File("huge.json")) << "{}";
    fs::resize_file(folder.File("huge.json"), SceneFile::maxTextBytes + 1);  // sparse: costs no disk
    std::ofstream(folder.File("limit.json")) << "{}";
    // Exactly the limit is still accepted, and one byte more is not. The bytes added are zeros,
    // which does not matter because ReadText looks at size and kind of file, not at JSON.
    fs::resize_file(folder.File("limit.json"), SceneFile::maxTextBytes);
    // Here the first member of a case holds a path, not JSON members.
    const Case cases[] = {
        {folder.File("pipe.json"), "pipe.json: not a regular file"},
        {"/dev/zero", "/dev/zero: not a regular file"},
        {folder.File("huge.json"), "huge.json: larger than 16 MB"},
        {folder.File("missing.json"), "missing.json: cannot be read"},
    };
    for (const Case& c : cases) {
        std::string text, error;
        EXPECT_FALSE(SceneFile::ReadText(c.members, text, error)) << c.members;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_TRUE(text.empty());
    }
    std::string text, error;
    EXPECT_TRUE(SceneFile::ReadText(folder.File("limit.json"), text, error)) << error;
    EXPECT_EQ(text.size(), SceneFile::maxTextBytes);
    // Loading a scene refuses the FIFO for the same reason, and LoadFile also checks that "Before"
    // is still active.
    EXPECT_NE(LoadFile(folder.File("pipe.json")).find("not a regular file"), std::string::npos);
}

TEST_F(ContentLimitsTest, SceneAndBuildListFilesAreRefusedInTheWordsOfEveryJsonReader) {
    const std::string scene = folder.File("hostile.json"), build = folder.File("build.json");
    // Each file is made twice, once as the scene and once as the build list, and replaces the one
    // before it. The errors are compared whole, so the two readers may differ only in the path
    // they put in front.
    for (const HostileJson& file : HostileJsonFiles()) {
        file.make(scene);
        EXPECT_EQ(LoadFile(scene), scene + ": " + file.expected) << file.what;
        file.make(build);
        std::string error;
        EXPECT_FALSE(engine.scenes.SetContentDir(folder.Path().string(), &error)) << file.what;
        EXPECT_EQ(error, build + ": " + file.expected) << file.what;
    }
    const std::pair<const char*, const char*> lists[] = {
        {R"({"scenes": {"name": "A"}})", "/: scenes: expected a list of {\"name\": ..., \"path\": ...}"},
        {R"({"scenes": [{"name": "A", "path": "a.json"}, {"name": "B"}]})", "/: scenes[1].path: missing"},
        {R"({"scenes": [{"name": 2, "path": "a.json"}]})", "/: scenes[0].name: expected string, got number 2"},
    };
    // Write can overwrite build.json here because the last hostile file put there was plain text;
    // a FIFO or a folder would have to be removed first. Entries are counted from 0, so a fault in
    // the second one is reported at scenes[1].
    for (const auto& [text, expected] : lists) {
        Write("build.json", text);
        std::string error;
        EXPECT_FALSE(engine.scenes.SetContentDir(folder.Path().string(), &error)) << text;
        EXPECT_EQ(error, build + ": " + expected);
    }
}
