#include "SteeringSettings.h"

#include "engine/DevLog.h"
#include "engine/GlobalObjects.h"
#include "engine/Profile.h"
#include "engine/SceneFile.h"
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

void Load(State& s) {
    s = State{};
    s.loaded = true;
    const std::string path = SteeringSettings::FilePath();
    if (!std::filesystem::exists(path)) return;
    std::string text, error;
    if (!SceneFile::ReadText(path, text, error)) {
        DevLog::Error("Steering settings: {}; using the defaults", error);
        return;
    }
    const auto json = nlohmann::json::parse(text, nullptr, false);
    SteeringInputMode mode{};
    const bool modeOk = json.is_object() && json.contains("steeringInputMode") &&
                        json["steeringInputMode"].is_number_integer() &&
                        FieldTraits<SteeringInputMode>::Parse(Value(json["steeringInputMode"].get<int>()), mode);
    const bool tiltOk = modeOk && json.contains("tiltSensitivity") && json["tiltSensitivity"].is_number() &&
                        json["tiltSensitivity"].get<double>() >= 0.0 &&
                        FieldDetail::FitsFloat<float>(json["tiltSensitivity"].get<double>());
    if (!tiltOk) {
        DevLog::Error("Steering settings: {} is not {{\"steeringInputMode\": 0..3, \"tiltSensitivity\": 0 or more}}; "
                      "using the defaults",
                      path);
        return;
    }
    s.mode = mode;
    s.tiltSensitivity = json["tiltSensitivity"].get<float>();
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

const auto table = TypeTable<SteeringSettings>("SteeringSettings")
                       .Property<SteeringInputMode>(
                           "steeringInputMode", [](const SteeringSettings&) { return SteeringSettings::mode(); },
                           [](SteeringSettings&, SteeringInputMode m) { SteeringSettings::SetMode(m); })
                       .Property<float>(
                           "tiltSensitivity", [](const SteeringSettings&) { return SteeringSettings::tiltSensitivity(); },
                           [](SteeringSettings&, float t) { SteeringSettings::SetTiltSensitivity(t); },
                           [](const float& t) {
                               return std::isfinite(t) && t >= 0.0f ? std::string()
                                                                    : std::string("a factor of 0 or more, got ") +
                                                                          std::to_string(t);
                           });

const bool registered = [] {
    GlobalObjects::Register("SteeringSettings",
                            [] { return GlobalObjects::Target{&handle, TypeInfo::Find("SteeringSettings")}; });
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
