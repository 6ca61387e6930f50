/*
 * Plays missions without a person, one Step after each engine frame, and checks the stored gold as
 * it goes. Step goes by the active scene's name: in the gameplay scene a pilot made for that
 * mission drives through the shared follower, elsewhere the menu pilot presses buttons. `playing`
 * holds a value from StartMission to EndMission, which moves the result to `played`; the count
 * there tells which mission is due next. Begin must come first, and once `done` is set Step keeps
 * returning false.
 */
#include "Autoplay.h"

#include "TimeText.h"

#include "core/AllStuff.h"
#include "core/GameController.h"
#include "core/StoreKeys.h"
#include "driving/Timer.h"
#include "driving/TotalTime.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "store/PlayerPrefs.h"
#include "traffic/TrafficCensus.h"
#include "ui/Button.h"
#include "vehicle/VehicleInput.h"

#include <fmt/format.h>

#include <ostream>

namespace {
// The buttons it presses in the gameplay scene, by their scene paths.
constexpr const char* nextButton = "/Canvas/Win/Buttons/Next";
constexpr const char* laterButton = "/Canvas/Rate/Later";
constexpr const char* winScreen = "/Canvas/Win";
constexpr const char* gameplayScene = "Gameplay";
constexpr size_t missions = 10;
constexpr double progressPeriod = 5.0;  // game seconds between the developer log's progress lines

}  // namespace

Autoplay::Autoplay(Engine& engine, Options options)
    : engine(engine), options(options), follower(std::make_shared<RouteFollower>(engine)), menus(engine) {}

Autoplay::~Autoplay() = default;

bool Autoplay::Begin(std::string& error) {
    runStart = std::chrono::steady_clock::now();
    // Every check is relative to the profile it starts on, fresh or played before.
    startGold = PlayerPrefs::GetInt(engine, StoreKeys::Gold);
    if (!roads.Load(engine.scenes.ContentDir() + "/maps/roads.json", error)) return false;
    if (options.mission == 0) {
        if (engine.scenes.BuildList().empty()) {
            error = "build.json lists no scene";
            return false;
        }
        return engine.scenes.LoadSceneNow(engine.scenes.BuildList().front().name, &error);
    }
    // levelNum counts from 0, so mission 3 is stored as 2. It is set before the load, so that the
    // gameplay scene finds it in place.
    GameController::Instance(engine).levelNum = options.mission - 1;
    return engine.scenes.LoadSceneNow(gameplayScene, &error);
}

bool Autoplay::Step() {
    if (done) return false;
    const Scene* scene = engine.scenes.activeScene();
    if (scene && scene->name == gameplayScene) {
        traffic.Observe(*scene);
        return InMission();
    }
    return InMenus();
}

bool Autoplay::InMenus() {
    if (playing) EndMission(false);  // left the mission some other way
    if (options.mission > 0) {
        done = true;  // a single mission ends with its "Next"
        return false;
    }
    if (played.size() == missions) return Finished();
    // A negative menuSince means the menu clock is not running. It starts at the first look at the
    // menus, and EndMission resets it, so each stay between missions has the full limit.
    if (menuSince < 0.0) menuSince = engine.clock.unscaledTime;
    menus.Observe(static_cast<int>(played.size()) + 1);
    if (engine.clock.unscaledTime - menuSince > options.menuLimit) {
        const Scene* scene = engine.scenes.activeScene();
        return Fail(fmt::format("no mission started after {:.0f} s in the menus (scene {}, last press {})",
                                options.menuLimit, scene ? scene->name : "none", menus.lastPress()));
    }
    return true;
}

bool Autoplay::Finished() {
    // What the store must hold after the tenth win: every mission unlocked, and the
    // gold the last tally left.
    const int unlocked = PlayerPrefs::GetInt(engine, StoreKeys::UnlockedMissions);
    const int gold = PlayerPrefs::GetInt(engine, StoreKeys::Gold);
    if (unlocked != missions - 1)
        return Fail(fmt::format("\"UnlockedMissions\" is {}, not {}", unlocked, missions - 1));
    // goldAfter was read just before the last "Next" was pressed, so a difference means that the
    // gold changed after that.
    if (gold != played.back().goldAfter) {
        return Fail(fmt::format("\"Gold\" is {}, not the {} the last tally left", gold, played.back().goldAfter));
    }
    // A filled `stored` is also what Report takes as the sign that a whole-game run succeeded.
    stored = fmt::format("stored: \"UnlockedMissions\" {}, \"Gold\" {}; daily reward {}, trucks bought {}", unlocked,
                         gold, menus.rewardClaimed() ? "claimed" : "not claimed", menus.trucksBought());
    done = true;
    return false;
}

bool Autoplay::InMission() {
    if (!playing) {
        const int mission = GameController::Instance(engine).levelNum + 1;
        // Comes before the checks below, so that a failed check names this mission and gives it a
        // row in the table.
        StartMission(mission);
        const int expected = options.mission > 0 ? options.mission : static_cast<int>(played.size()) + 1;
        if (mission != expected)
            return Fail(fmt::format("mission {} started instead of mission {}", mission, expected));
        if (options.mission == 0) {
            // Between missions gold only comes from the daily reward and goes on trucks.
            const int64_t carried =
                played.empty() ? int64_t{startGold} + menus.rewardGold() : int64_t{played.back().goldAfter};
            // Only what was spent since the last mission's start is taken off: with 5000 carried,
            // 7000 spent in all and 4000 of it spent before, 2000 must be left. The sum is done in
            // 64 bits and then brought to what the store can hold.
            const int wanted = PlayerPrefs::Held(carried - (menus.spentGold() - spentBefore));
            spentBefore = menus.spentGold();
            if (playing->goldBefore != wanted) {
                return Fail(fmt::format("\"Gold\" is {} at the start, not the {} the last mission left",
                                        playing->goldBefore, wanted));
            }
        }
    }
    pilot->Observe();
    if (options.skipIntros) {
        const AllStuff* stuff = GameController::Instance(engine).ref_AllStuff.Get();
        // Tried after every frame, so the button is pressed as soon as it becomes clickable; a
        // scene without one is simply played on.
        if (Button* skip = stuff ? stuff->skipBtn.Get() : nullptr; skip && skip->IsClickable()) skip->Click();
    }
    switch (pilot->phase()) {
        case MissionPilot::Phase::Won:
            // The rating question is closed first and "Next" waits for a later Step, so the two
            // are not pressed in the same frame.
            if (Click(laterButton)) return true;
            if (const GameObject* next = engine.FindByPath(nextButton); next && next->activeInHierarchy()) {
                DevLog::Info("Autoplay: mission {} won; pressing {}", playing->mission, nextButton);
                // The result is taken before the click, which can load another scene and take the
                // timer and the win screen with it.
                EndMission(true);
                Click(nextButton);
            }
            return true;
        case MissionPilot::Phase::Lost:
            return Fail("the mission was lost");
        default:
            break;
    }
    // StartMission sets this time to the mission's start, so the first line comes at once and the
    // others at least 5 game seconds apart.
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
    result.goldBefore = PlayerPrefs::GetInt(engine, StoreKeys::Gold);
    playing = result;
    missionStart = engine.clock.time;
    nextProgressLine = missionStart;
    realStart = std::chrono::steady_clock::now();
    // The follower is told to stop before it becomes the input source again, so that the new
    // mission does not begin with the last one's drive. The pilot is made anew for each mission,
    // while the roads and the follower last for the whole run.
    follower->Stop();
    engine.Service<VehicleInput>().Use(follower);
    pilot = std::make_unique<MissionPilot>(engine, roads, *follower);
}

void Autoplay::EndMission(bool won) {
    // Also ends the call that Fail makes back into this method when the tally check below fails:
    // `playing` is empty by then, so no second row is added.
    if (!playing) return;
    MissionResult result = *playing;
    result.won = won;
    result.gameSeconds = engine.clock.time - missionStart;
    result.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    result.goldAfter = PlayerPrefs::GetInt(engine, StoreKeys::Gold);
    result.stops = pilot->stopsPassed();
    // Without a timer or a tally in the scene, the result keeps its 0.
    if (const Timer* timer = GameController::Instance(engine).ref_Timer.Get()) result.clockLeft = timer->timeLeft;
    if (const GameObject* win = engine.FindByPath(winScreen)) {
        if (const auto* tally = win->GetComponent<TotalTime>()) result.tally = tally->totalReward;
    }
    played.push_back(result);
    playing.reset();
    // At the 32-bit limit the store holds the balance there: the tally is all paid then.
    if (won && result.goldAfter < PlayerPrefs::Held(int64_t{result.goldBefore} + result.tally)) {
        // With 1000 gold before and a tally of 500, at least 1500 must be stored now. More than
        // that passes, so gold gained in other ways during the mission is no failure.
        Fail(fmt::format("the tally paid {} but \"Gold\" rose by {}", result.tally,
                         result.goldAfter - result.goldBefore));
    }
    menuSince = -1.0;
}

bool Autoplay::Fail(const std::string& why) {
    if (playing && pilot) {
        // The text is built before EndMission clears `playing`, which decides the wording here.
        // The mission being played is then recorded as failed, and the false lets callers return
        // this call directly.
        failed = fmt::format("mission {}, leg {}: {}; {}", playing->mission, pilot->leg(), why, pilot->State());
    } else if (played.size() == missions) {
        failed = fmt::format("after mission {}: {}", missions, why);
    } else {
        failed = fmt::format("in the menus before mission {}: {}", played.size() + 1, why);
    }
    EndMission(false);
    done = true;
    return false;
}

bool Autoplay::Click(const std::string& path) {
    GameObject* object = engine.FindByPath(path);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    // A missing object, one without a Button and a button that refuses the click all give false,
    // so callers can try a path that may not be there.
    return button && button->IsClickable() && button->Click();
}

int Autoplay::Report(std::ostream& out) const {
    out << fmt::format("{:>7}  {:<6}  {:>9}  {:>10}  {:>9}  {:>11}  {:>10}  {:>5}  {:>5}\n", "mission", "result",
                       "game time", "clock left", "real time", "gold before", "gold after", "tally", "stops");
    for (const MissionResult& r : played) {
        // The real time takes 7 characters plus " s", which makes the 9 of its heading; a change
        // to one width needs the same change in the other.
        out << fmt::format("{:>7}  {:<6}  {:>9}  {:>10}  {:>7.2f} s  {:>11}  {:>10}  {:>5}  {:>5}\n", r.mission,
                           r.won ? "won" : "failed", MinutesSeconds(r.gameSeconds), MinutesSeconds(r.clockLeft),
                           r.realSeconds, r.goldBefore, r.goldAfter, r.tally, r.stops);
    }
    // The whole run, menus and loading screens included.
    const double game = engine.clock.time;
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count();
    // 600 s of game time in 20 s of real time prints as 30x. The test keeps a zero out of the
    // division.
    if (real > 0.0) {
        out << fmt::format("{} of game time in {:.2f} s of real time: {:.0f}x real time\n", MinutesSeconds(game), real,
                           game / real);
    }
    // One mission: it was won; the whole game: the store held what ten wins leave.
    const bool allWon =
        failed.empty() && (options.mission > 0 ? played.size() == 1 && played.front().won : !stored.empty());
    if (!stored.empty()) out << stored << "\n";
    if (!failed.empty()) out << "Autoplay failed: " << failed << "\n";
    out << traffic.Line() << "\n";
    return allWon ? 0 : 1;
}
