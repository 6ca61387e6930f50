#include "SteeringSettings.h"

#include "engine/DevLog.h"
#include "engine/GlobalObjects.h"
#include "engine/JsonFile.h"
#include "engine/Profile.h"
#include "engine/TypeTable.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {
struct State {
    SteeringInputMode mode = SteeringSettings::defaultMode;
    float tiltSensitivity = SteeringSettings::defaultTiltSensitivity;
    bool loaded = false;
};

State& Get() {
    static State state;
    return state;
}

// Why `t` is no tilt sensitivity; empty when it is one.
std::string TiltProblem(float t) {
    return std::isfinite(t) && t >= 0.0f ? std::string() : "a factor of 0 or more, got " + std::to_string(t);
}

// Both settings from the file's JSON object, read as a scene reads its fields.
void ReadSettings(JsonFile& json, State& s) {
    JsonObject settings = json.Top();
    settings.Require("steeringInputMode", s.mode);
    if (settings.Require("tiltSensitivity", s.tiltSensitivity)) {
        if (const std::string problem = TiltProblem(s.tiltSensitivity); !problem.empty()) {
            settings.Fail("tiltSensitivity", problem);
        }
    }
}

void Load(State& s) {
    s = State{};
    s.loaded = true;
    const std::string path = SteeringSettings::FilePath();
    if (!std::filesystem::exists(path)) return;
    JsonFile json = JsonFile::Read(path);
    State read = s;
    ReadSettings(json, read);
    if (!json.ok()) {
        DevLog::Error(
            "Steering settings: {} (it holds {{\"steeringInputMode\": 0..3, \"tiltSensitivity\": 0 or more}}); "
            "using the defaults",
            json.Summary());
        return;
    }
    s = read;
}

State& Loaded() {
    State& s = Get();
    if (!s.loaded) Load(s);
    return s;
}

// Written beside and renamed over the old file, so a crash leaves one or the other.
void Save(const State& s) {
    const std::string path = SteeringSettings::FilePath();
    const std::string temporary = path + ".new";
    nlohmann::json json{{"steeringInputMode", static_cast<int>(s.mode)}, {"tiltSensitivity", s.tiltSensitivity}};
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << json.dump(2) << "\n";
        out.flush();
        if (!out) {
            DevLog::Error("Steering settings: cannot write {}", temporary);
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) DevLog::Error("Steering settings: cannot replace {}: {}", path, ec.message());
}

// The scenario handle of @SteeringSettings: its fields go to the statics.
SteeringSettings handle;

const auto table =
    TypeTable<SteeringSettings>("SteeringSettings")
        .Property<SteeringInputMode>(
            "steeringInputMode", [](const SteeringSettings&) { return SteeringSettings::mode(); },
            [](SteeringSettings&, SteeringInputMode m) { SteeringSettings::SetMode(m); })
        .Property<float>(
            "tiltSensitivity", [](const SteeringSettings&) { return SteeringSettings::tiltSensitivity(); },
            [](SteeringSettings&, float t) { SteeringSettings::SetTiltSensitivity(t); },
            [](const float& t) { return TiltProblem(t); });

const bool registered = [] {
    GlobalObjects::Register("SteeringSettings", [] {
        return GlobalObjects::Target{&handle, TypeInfo::Find("SteeringSettings")};
    });
    Profile::OwnFiles({"steering.json", "steering.json.new"});
    // A new or emptied profile folder holds other settings (or none): read them again.
    Profile::OnFolderChanged([] { Get().loaded = false; });
    Profile::OnReset([](bool closing) {
        if (!closing) Get().loaded = false;
    });
    return true;
}();
}  // namespace

std::string SteeringSettings::FilePath() { return Profile::Folder() + "/steering.json"; }

SteeringInputMode SteeringSettings::mode() { return Loaded().mode; }

void SteeringSettings::SetMode(SteeringInputMode mode) {
    State& s = Loaded();
    s.mode = mode;
    Save(s);
}

float SteeringSettings::tiltSensitivity() { return Loaded().tiltSensitivity; }

void SteeringSettings::SetTiltSensitivity(float sensitivity) {
    if (!std::isfinite(sensitivity) || sensitivity < 0.0f) {
        DevLog::Error("Steering settings: tilt sensitivity {} refused; it is a factor of 0 or more", sensitivity);
        return;
    }
    State& s = Loaded();
    s.tiltSensitivity = sensitivity;
    Save(s);
}
