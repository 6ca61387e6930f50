#include "Autoplay.h"

#include "core/AllStuff.h"
#include "core/GameController.h"
#include "core/StoreKeys.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "store/PlayerPrefs.h"
#include "ui/Button.h"
#include "vehicle/VehicleInput.h"

#include <fmt/format.h>

#include <ostream>

namespace {
// The buttons it presses in the gameplay scene, by their scene paths.
constexpr const char* nextButton = "/Canvas/Win/Buttons/Next";
constexpr const char* laterButton = "/Canvas/Rate/Later";
constexpr const char* gameplayScene = "Gameplay";
constexpr double progressPeriod = 5.0;  // game seconds between the developer log's progress lines

std::string MinutesSeconds(double seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:04.1f}", whole / 60, seconds - 60 * (whole / 60));
}
}  // namespace

Autoplay::Autoplay(Engine& engine, Options options)
    : engine(engine), options(options), follower(std::make_shared<RouteFollower>(engine)) {}

Autoplay::~Autoplay() = default;

bool Autoplay::Begin(std::string& error) {
    if (!roads.Load(engine.scenes.ContentDir() + "/maps/roads.json", error)) return false;
    if (options.mission < 1 || options.mission > 10) {
        error = "the whole game's autoplay needs the menu scenes; play one mission with --autoplay-mission N";
        return false;
    }
    GameController::Instance().levelNum = options.mission - 1;
    if (!engine.scenes.LoadSceneNow(gameplayScene, &error)) return false;
    return true;
}

bool Autoplay::Step() {
    if (done) return false;
    const Scene* scene = engine.scenes.activeScene();
    if (scene && scene->name == gameplayScene) return InMission();
    // A single mission ends with its "Next".
    done = true;
    return false;
}

bool Autoplay::InMission() {
    if (!playing) StartMission(GameController::Instance().levelNum + 1);
    pilot->Observe();
    if (options.skipIntros) {
        const AllStuff* stuff = GameController::Instance().ref_AllStuff.Get();
        if (Button* skip = stuff ? stuff->skipBtn.Get() : nullptr; skip && skip->IsClickable()) skip->Click();
    }
    switch (pilot->phase()) {
    case MissionPilot::Phase::Won:
        if (Click(laterButton)) return true;
        if (const GameObject* next = engine.FindByPath(nextButton); next && next->activeInHierarchy()) {
            EndMission(true);
            Click(nextButton);
        }
        return true;
    case MissionPilot::Phase::Lost:
        return Fail("the mission was lost");
    default:
        break;
    }
    if (engine.clock.time >= nextProgressLine) {
        DevLog::Info("Autoplay: mission {}: {}", playing->mission, pilot->State());
        nextProgressLine = engine.clock.time + progressPeriod;
    }
    if (engine.clock.time - missionStart > options.missionLimit) {
        return Fail(fmt::format("no win after {:.0f} s of game time", options.missionLimit));
    }
    return true;
}

void Autoplay::StartMission(int mission) {
    MissionResult result;
    result.mission = mission;
    result.goldBefore = PlayerPrefs::GetInt(StoreKeys::Gold);
    playing = result;
    missionStart = engine.clock.time;
    nextProgressLine = missionStart;
    realStart = std::chrono::steady_clock::now();
    follower->Stop();
    engine.Service<VehicleInput>().Use(follower);
    pilot = std::make_unique<MissionPilot>(engine, roads, *follower);
}

void Autoplay::EndMission(bool won) {
    if (!playing) return;
    MissionResult result = *playing;
    result.won = won;
    result.gameSeconds = engine.clock.time - missionStart;
    result.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    result.goldAfter = PlayerPrefs::GetInt(StoreKeys::Gold);
    result.stops = pilot->stopsPassed();
    played.push_back(result);
    playing.reset();
}

bool Autoplay::Fail(const std::string& why) {
    const int mission = playing ? playing->mission : 0;
    failed = fmt::format("mission {}, leg {}: {}; {}", mission, pilot ? pilot->leg() : 0, why,
                         pilot ? pilot->State() : "");
    EndMission(false);
    done = true;
    return false;
}

bool Autoplay::Click(const std::string& path) {
    GameObject* object = engine.FindByPath(path);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    return button && button->IsClickable() && button->Click();
}

int Autoplay::Report(std::ostream& out) const {
    out << fmt::format("{:>7}  {:<6}  {:>9}  {:>9}  {:>11}  {:>10}  {:>5}\n", "mission", "result", "game time",
                       "real time", "gold before", "gold after", "stops");
    double game = 0.0, real = 0.0;
    for (const MissionResult& r : played) {
        out << fmt::format("{:>7}  {:<6}  {:>9}  {:>7.2f} s  {:>11}  {:>10}  {:>5}\n", r.mission, r.won ? "won" : "lost",
                           MinutesSeconds(r.gameSeconds), r.realSeconds, r.goldBefore, r.goldAfter, r.stops);
        game += r.gameSeconds;
        real += r.realSeconds;
    }
    if (real > 0.0) {
        out << fmt::format("{} of game time in {:.2f} s of real time: {:.0f}x real time\n", MinutesSeconds(game), real,
                           game / real);
    }
    const bool allWon = !played.empty() && failed.empty();
    if (!failed.empty()) out << "Autoplay failed: " << failed << "\n";
    return allWon ? 0 : 1;
}
