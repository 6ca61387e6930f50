#include "SteeringSettings.h"

#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/GlobalObjects.h"
#include "engine/JsonFile.h"
#include "engine/Profile.h"
#include "engine/RegularFile.h"
#include "engine/TypeTable.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>

namespace {
// One engine's settings, an engine service: read on first use, again after the
// profile folder changed or was reset.
struct State {
    explicit State(Engine& engine) : engine(engine) {
        // A new or emptied profile folder holds other settings (or none): read them again.
        Profile::OnFolderChanged(engine, [this] { loaded = false; });
        Profile::OnReset(engine, [this](bool closing) {
            if (!closing) loaded = false;
        });
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    Engine& engine;
    SteeringInputMode mode = SteeringSettings::defaultMode;
    float tiltSensitivity = SteeringSettings::defaultTiltSensitivity;
    bool loaded = false;
};

// The two settings as the file holds them.
struct Settings {
    SteeringInputMode mode = SteeringSettings::defaultMode;
    float tiltSensitivity = SteeringSettings::defaultTiltSensitivity;
};

// Why `t` is no tilt sensitivity; empty when it is one.
std::string TiltProblem(float t) {
    // A value of -0.5 gives "a factor of 0 or more, got -0.500000"; NaN and infinity are refused
    // as well.
    return std::isfinite(t) && t >= 0.0f ? std::string() : "a factor of 0 or more, got " + std::to_string(t);
}

// Both settings from the file's JSON object, read as a scene reads its fields.
void ReadSettings(JsonFile& json, Settings& s) {
    JsonObject settings = json.Top();
    settings.Require("steeringInputMode", s.mode);
    if (settings.Require("tiltSensitivity", s.tiltSensitivity)) {
        if (const std::string problem = TiltProblem(s.tiltSensitivity); !problem.empty()) {
            settings.Fail("tiltSensitivity", problem);
        }
    }
}

void Load(State& s) {
    s.mode = SteeringSettings::defaultMode;
    s.tiltSensitivity = SteeringSettings::defaultTiltSensitivity;
    s.loaded = true;
    const std::string path = SteeringSettings::FilePath(s.engine);
    if (!std::filesystem::exists(path)) return;
    JsonFile json = JsonFile::Read(path);
    Settings read;
    ReadSettings(json, read);
    if (!json.ok()) {
        DevLog::Error(
            "Steering settings: {} (it holds {{\"steeringInputMode\": 0..3, \"tiltSensitivity\": 0 or more}}); "
            "using the defaults",
            json.Summary());
        return;
    }
    s.mode = read.mode;
    s.tiltSensitivity = read.tiltSensitivity;
}

State& Loaded(Engine& engine) {
    State& s = engine.Service<State>();
    if (!s.loaded) Load(s);
    return s;
}

// Written beside and renamed over the old file, so a crash leaves one or the other.
void Save(const State& s) {
    const std::string path = SteeringSettings::FilePath(s.engine);
    const std::string temporary = path + ".new";
    nlohmann::json json{{"steeringInputMode", static_cast<int>(s.mode)}, {"tiltSensitivity", s.tiltSensitivity}};
    // A profile opened read-only keeps nothing new; the file beside is never a link or a FIFO.
    if (!Profile::Writable(s.engine)) return;
    RegularFile out;
    std::string error;
    if (!out.Open(temporary, RegularFile::Mode::Create, true, error) || !out.Write(json.dump(2) + "\n", error)) {
        DevLog::Error("Steering settings: cannot write {}", error);
        return;
    }
    out.Close();
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) DevLog::Error("Steering settings: cannot replace {}: {}", path, ec.message());
}

// The scenario handle of @SteeringSettings is the engine's state: its fields go
// through the settings' own calls (the check, the save).
const auto table =
    TypeTable<State>("SteeringSettings")
        .Property<SteeringInputMode>(
            "steeringInputMode", [](const State& s) { return SteeringSettings::mode(s.engine); },
            [](State& s, SteeringInputMode m) { SteeringSettings::SetMode(s.engine, m); })
        .Property<float>(
            "tiltSensitivity", [](const State& s) { return SteeringSettings::tiltSensitivity(s.engine); },
            [](State& s, float t) { SteeringSettings::SetTiltSensitivity(s.engine, t); },
            [](const float& t) { return TiltProblem(t); });

const bool registered = [] {
    GlobalObjects::Register("SteeringSettings", [](Engine& engine) {
        return GlobalObjects::Target{&engine.Service<State>(), TypeInfo::Find("SteeringSettings")};
    });
    Profile::OwnFiles({"steering.json", "steering.json.new"});
    return true;
}();
}  // namespace

std::string SteeringSettings::FilePath(Engine& engine) { return Profile::Folder(engine) + "/steering.json"; }

SteeringInputMode SteeringSettings::mode(Engine& engine) { return Loaded(engine).mode; }

void SteeringSettings::SetMode(Engine& engine, SteeringInputMode mode) {
    State& s = Loaded(engine);
    s.mode = mode;
    Save(s);
}

float SteeringSettings::tiltSensitivity(Engine& engine) { return Loaded(engine).tiltSensitivity; }

void SteeringSettings::SetTiltSensitivity(Engine& engine, float sensitivity) {
    if (!std::isfinite(sensitivity) || sensitivity < 0.0f) {
        DevLog::Error("Steering settings: tilt sensitivity {} refused; it is a factor of 0 or more", sensitivity);
        return;
    }
    State& s = Loaded(engine);
    s.tiltSensitivity = sensitivity;
    Save(s);
}
