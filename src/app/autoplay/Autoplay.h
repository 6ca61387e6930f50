#pragma once
#include "MenuPilot.h"
#include "MissionPilot.h"
#include "RouteFollower.h"
#include "nav/RoadMap.h"
#include "traffic/TrafficCensus.h"

#include <chrono>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Engine;

// The autoplay bot: plays the game as a person would, one look and one action after
// every frame, through the same buttons and the same input source a player uses.
// The runner calls `Begin`, then one `Step` after each engine frame until it returns
// false, then `Report`.
class Autoplay {
public:
    struct Options {
        int mission = 0;              // 1..10: that mission alone, started in the gameplay scene;
                                      // 0: the whole game from the first scene, all ten in order
        bool skipIntros = false;      // press each intro's skip button
        double missionLimit = 900.0;  // seconds of game time a mission may take before it counts as stuck
        double menuLimit = 120.0;     // real seconds in the menus between two missions
    };
    struct MissionResult {
        int mission = 0;
        bool won = false;
        double gameSeconds = 0.0;
        double realSeconds = 0.0;
        double clockLeft = 0.0;  // on the mission's countdown at the win
        int goldBefore = 0, goldAfter = 0;
        int tally = 0;  // gold the win screen's tally paid
        int stops = 0;
    };

    Autoplay(Engine& engine, Options options);
    ~Autoplay();

    // Loads the road map and the first scene; false with `error` when it cannot.
    bool Begin(std::string& error);
    bool Step();
    // Prints the table (and what stopped the run); returns the exit code: 0 when every
    // mission played was won, 1 otherwise.
    int Report(std::ostream& out) const;

    const std::vector<MissionResult>& results() const { return played; }
    const std::string& failure() const { return failed; }

private:
    bool InMission();
    bool InMenus();
    bool Finished();
    void StartMission(int mission);
    void EndMission(bool won);
    bool Fail(const std::string& why);
    // Clicks the button at `path` when it can be clicked now; false otherwise.
    bool Click(const std::string& path);

    Engine& engine;
    Options options;
    RoadMap roads;
    std::shared_ptr<RouteFollower> follower;
    std::unique_ptr<MissionPilot> pilot;
    MenuPilot menus;
    double menuSince = -1.0;
    int spentBefore = 0;  // gold spent on trucks before the mission being played
    int startGold = 0;    // "Gold" when the bot began
    std::vector<MissionResult> played;
    std::optional<MissionResult> playing;
    double missionStart = 0.0;
    double nextProgressLine = 0.0;
    std::chrono::steady_clock::time_point realStart, runStart;
    std::string failed;
    std::string stored;  // what the store held at the end
    bool done = false;
    TrafficCensus traffic;  // the AI traffic over the whole run
};
