#include "InputBindings.h"

#include "engine/DevLog.h"
#include "engine/Profile.h"
#include "engine/SceneFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {
const char* const names[] = {"Accelerate", "Reverse", "SteerLeft", "SteerRight", "Brake",
                             "Horn",       "Camera",  "Pause",     "Reset"};

bool ReadNames(const nlohmann::json& list, std::vector<std::string>& out) {
    if (!list.is_array()) return false;
    std::vector<std::string> read;
    for (const auto& item : list) {
        if (!item.is_string() || item.get<std::string>().empty()) return false;
        read.push_back(item.get<std::string>());
    }
    out = std::move(read);
    return true;
}

// Reads `section` ("keys" or "pad") of the file into `into`; false when it is malformed.
bool ReadSection(const nlohmann::json& json, const char* section, InputBindings& into, bool keys) {
    if (!json.contains(section)) return true;
    const nlohmann::json& map = json[section];
    if (!map.is_object()) return false;
    for (const auto& [name, list] : map.items()) {
        int action = 0;
        while (action < InputBindings::actionCount && name != names[action]) ++action;
        if (action == InputBindings::actionCount) return false;
        auto& binding = into[static_cast<InputBindings::Action>(action)];
        if (!ReadNames(list, keys ? binding.keys : binding.pad)) return false;
    }
    return true;
}
}  // namespace

const char* InputBindings::ActionName(Action action) { return names[action]; }

namespace {
const bool bindingsOwned = [] {
    Profile::OwnFiles({"input.json", "input.json.new"});
    return true;
}();
}  // namespace

std::string InputBindings::FilePath() { return Profile::Folder() + "/input.json"; }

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

InputBindings InputBindings::Load() {
    const std::string path = FilePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return Defaults();
    std::string text, error;
    if (!SceneFile::ReadText(path, text, error)) {
        DevLog::Error("Input bindings: {}; using the defaults", error);
        return Defaults();
    }
    const auto json = nlohmann::json::parse(text, nullptr, false);
    InputBindings read = Defaults();
    if (!json.is_object() || !ReadSection(json, "keys", read, true) || !ReadSection(json, "pad", read, false)) {
        DevLog::Error(
            "Input bindings: {} is not {{\"keys\": {{ACTION: [KEY, ...]}}, \"pad\": {{ACTION: [BUTTON, ...]}}}}; "
            "using the defaults",
            path);
        return Defaults();
    }
    return read;
}

bool InputBindings::Save() const {
    nlohmann::json keys = nlohmann::json::object(), pad = nlohmann::json::object();
    for (int a = 0; a < actionCount; ++a) {
        keys[names[a]] = bindings[a].keys;
        pad[names[a]] = bindings[a].pad;
    }
    const std::string path = FilePath(), temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << nlohmann::json{{"keys", keys}, {"pad", pad}}.dump(2) << "\n";
        out.flush();
        if (!out) {
            DevLog::Error("Input bindings: cannot write {}", temporary);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) DevLog::Error("Input bindings: cannot replace {}: {}", path, ec.message());
    return !ec;
}
