/*
 * Holds the key and pad names bound to each action and keeps them as JSON in the profile folder.
 * Load lays the file's lists over the defaults, but a single fault makes it drop the whole file;
 * Save writes every action to a temporary file and renames that over the real one. Both directions
 * go through the same name table, which makes those names part of the file format.
 */
#include "InputBindings.h"

#include "engine/DevLog.h"
#include "engine/JsonFile.h"
#include "engine/Profile.h"
#include "engine/RegularFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace {
// Indexed by Action, so the order must follow that enum. Renaming an entry makes existing files
// that use the old name fail to load.
const char* const names[] = {"Accelerate", "Reverse", "SteerLeft", "SteerRight", "Brake",
                             "Horn",       "Camera",  "Pause",     "Reset"};

// Reads `section` ("keys" or "pad") of the file into `into`; what does not fit is
// reported to the file.
void ReadSection(JsonObject file, const char* section, InputBindings& into, bool keys) {
    JsonObject map = file.Object(section, "an object of ACTION: [NAME, ...]");
    for (const std::string& name : map.Members().keys) {
        int action = 0;
        while (action < InputBindings::actionCount && name != names[action]) ++action;
        if (action == InputBindings::actionCount) {
            map.Fail(name, "no such action");
            continue;
        }
        std::vector<std::string> read;
        if (!map.Read(name, read)) continue;
        // An empty list is accepted and leaves the action with no binding in this section; only an
        // empty name inside a list is refused.
        if (std::find(read.begin(), read.end(), "") != read.end()) {
            map.Fail(name, "an empty name");
            continue;
        }
        // The list replaces the default one rather than adding to it: "Horn": ["J"] under "keys"
        // drops H, while the pad button b stays.
        auto& binding = into[static_cast<InputBindings::Action>(action)];
        (keys ? binding.keys : binding.pad) = std::move(read);
    }
}
}  // namespace

const char* InputBindings::ActionName(Action action) { return names[action]; }

namespace {
const bool bindingsOwned = [] {
    Profile::OwnFiles({"input.json", "input.json.new"});
    return true;
}();
}  // namespace

std::string InputBindings::FilePath(Engine& engine) { return Profile::Folder(engine) + "/input.json"; }

InputBindings InputBindings::Defaults() {
    InputBindings b;
    b[Accelerate] = {{"Up", "W"}, {}};
    b[Reverse] = {{"Down", "S"}, {}};
    b[SteerLeft] = {{"Left", "A"}, {}};
    b[SteerRight] = {{"Right", "D"}, {}};
    b[Brake] = {{"Space"}, {"a"}};
    b[Horn] = {{"H"}, {"b"}};
    b[Camera] = {{"C"}, {"y"}};
    b[Pause] = {{"Escape"}, {"start"}};
    b[Reset] = {{"R"}, {"x"}};
    return b;
}

InputBindings InputBindings::Load(Engine& engine) {
    const std::string path = FilePath(engine);
    std::error_code ec;
    // A missing file is the normal first run, so it gives the defaults without logging.
    if (!std::filesystem::exists(path, ec)) return Defaults();
    JsonFile json = JsonFile::Read(path);
    InputBindings read = Defaults();
    ReadSection(json.Top(), "keys", read, true);
    ReadSection(json.Top(), "pad", read, false);
    // By now `read` may hold a mix of file and default bindings, so it is thrown away rather than
    // returned half applied.
    if (!json.ok()) {
        DevLog::Error(
            "Input bindings: {} (it holds {{\"keys\": {{ACTION: [KEY, ...]}}, \"pad\": {{ACTION: [BUTTON, ...]}}}}); "
            "using the defaults",
            json.Summary());
        return Defaults();
    }
    return read;
}

bool InputBindings::Save(Engine& engine) const {
    nlohmann::json keys = nlohmann::json::object(), pad = nlohmann::json::object();
    for (int a = 0; a < actionCount; ++a) {
        keys[names[a]] = bindings[a].keys;
        pad[names[a]] = bindings[a].pad;
    }
    // The temporary lies in the same folder, so the rename need not cross file systems, and a
    // failed write leaves the previous bindings untouched.
    const std::string path = FilePath(engine), temporary = path + ".new";
    // A profile opened read-only keeps nothing new; the file beside is never a link or a FIFO.
    if (!Profile::Writable(engine)) return false;
    RegularFile out;
    std::string error;
    if (!out.Open(temporary, RegularFile::Mode::Create, true, error) ||
        !out.Write(nlohmann::json{{"keys", keys}, {"pad", pad}}.dump(2) + "\n", error)) {
        DevLog::Error("Input bindings: cannot write {}", error);
        return false;
    }
    // Closed before the rename, since Windows can refuse to rename a file that is still open.
    out.Close();
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) DevLog::Error("Input bindings: cannot replace {}: {}", path, ec.message());
    return !ec;
}
