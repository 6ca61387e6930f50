/*
 * Runs the rewarded-video life cycle without timers: loading and showing store an end time on the
 * unscaled clock, and `Update` compares it with now. Each ad unit has a state, while `showingUnit`
 * names the one video on screen and is empty when there is none. The close button, `FinishVideo`
 * and `Update` all end a video through `Close`, which starts the next load and then reports the
 * reward. The network makes its own screen, whose `Update` calls back into the network every
 * frame.
 */
#include "AdNetwork.h"

#include "AdVideoScreen.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/GlobalObjects.h"
#include "engine/Scene.h"
#include "engine/TypeTable.h"

#include <algorithm>
#include <cmath>

namespace {
const auto table = TypeTable<AdNetwork>("AdNetwork")
                       .Field("loadSeconds", &AdNetwork::loadSeconds)
                       .Field("videoSeconds", &AdNetwork::videoSeconds)
                       .Field("closeWhenWatched", &AdNetwork::closeWhenWatched)
                       .Property<bool>("isInitialized", [](const AdNetwork& n) { return n.isInitialized(); })
                       .Property<bool>("userConsent", [](const AdNetwork& n) { return n.userConsent(); })
                       .Property<bool>("isShowing", [](const AdNetwork& n) { return n.isShowing(); })
                       .Property<float>("remainingSeconds", [](const AdNetwork& n) { return n.RemainingSeconds(); })
                       .Property<int>("shownCount", [](const AdNetwork& n) { return n.shownCount(); })
                       .Property<int>("completedCount", [](const AdNetwork& n) { return n.completedCount(); })
                       .Operation("IsRewardedVideoAvailable", &AdNetwork::IsRewardedVideoAvailable)
                       .Operation("CloseVideo", &AdNetwork::CloseVideo);

// Reading @AdNetwork makes the network, as the game's first use does.
const bool registered = [] {
    GlobalObjects::Register("AdNetwork", [](Engine& engine) {
        return GlobalObjects::Target{&AdNetwork::Get(engine), TypeInfo::Find("AdNetwork")};
    });
    return true;
}();
}  // namespace

namespace {
// The choice for a network not made yet, per engine.
struct VideoClosing {
    explicit VideoClosing(Engine&) {}
    bool byThemselves = true;
};
}  // namespace

// Stores the choice for a network made later and also changes one that already exists. It uses
// `Find`, since `Get` would make the network just to set a flag.
void AdNetwork::SetWatchedVideosCloseThemselves(Engine& engine, bool close) {
    engine.Service<VideoClosing>().byThemselves = close;
    if (AdNetwork* network = Find(engine)) network->closeWhenWatched = close;
}

// `engine` in the initialiser is the parameter; the member of that name is declared later and is
// not yet set when `closeWhenWatched` is.
AdNetwork::AdNetwork(Engine& engine) : closeWhenWatched(engine.Service<VideoClosing>().byThemselves), engine(engine) {
    GameObject* host = engine.scenes.persistentScene().CreateObject("-AdNetwork");
    screen = host->AddComponent<AdVideoScreen>();
    screen->Build(*this);
}

AdNetwork::~AdNetwork() = default;

AdNetwork& AdNetwork::Get(Engine& engine) { return engine.Service<AdNetwork>(); }

AdNetwork* AdNetwork::Find(const Engine& engine) { return engine.FindService<AdNetwork>(); }

void AdNetwork::Initialize(bool userConsent, std::function<void()> started) {
    if (initialized) {
        DevLog::Warn("AdNetwork: already started (user consent {}); a new start changes nothing", consent);
        return;
    }
    // Set before `started` runs, so a second `Initialize` made from inside that callback is turned
    // away too.
    initialized = true;
    consent = userConsent;
    DevLog::Info("AdNetwork: started, user consent {}", consent);
    if (started) started();
}

AdNetwork::Unit& AdNetwork::UnitFor(const std::string& adUnitId) {
    // Only a unit seen for the first time takes its state from `newUnitsLoaded`; a known one keeps
    // the state it has.
    auto [it, added] = units.try_emplace(adUnitId);
    if (added && newUnitsLoaded) it->second.state = State::Loaded;
    return it->second;
}

double AdNetwork::Now() const { return engine.clock.unscaledTime; }

void AdNetwork::LoadRewardedVideo(const std::string& adUnitId) {
    Unit& unit = UnitFor(adUnitId);
    if (unit.state != State::NotLoaded) return;
    unit.state = State::Loading;
    // With `loadSeconds` 1, a load asked for at 20.0 is ready in the first `Update` at 21.0 or
    // later.
    unit.readyAt = Now() + loadSeconds;
    DevLog::Info("AdNetwork: loading a rewarded video for {}", adUnitId);
}

bool AdNetwork::IsRewardedVideoAvailable(const std::string& adUnitId) const {
    auto it = units.find(adUnitId);
    // An unknown unit is not added here; the answer is the state `UnitFor` would give it.
    if (it == units.end()) return newUnitsLoaded;
    return it->second.state == State::Loaded;
}

void AdNetwork::ShowRewardedVideo(const std::string& adUnitId) {
    Unit& unit = UnitFor(adUnitId);
    if (unit.state != State::Loaded || isShowing()) return;
    unit.state = State::Showing;
    showingUnit = adUnitId;
    videoEndsAt = Now() + videoSeconds;
    ++shown;
    DevLog::Info("AdNetwork: showing a rewarded video of {}", adUnitId);
    RefreshScreen();
}

float AdNetwork::RemainingSeconds() const {
    if (!isShowing()) return 0.0f;
    return static_cast<float>(std::max(0.0, videoEndsAt - Now()));
}

void AdNetwork::CloseVideo() {
    // The clock decides the reward: a 5 second video shown at 10.0 earns it when closed at 15.0,
    // but not at 14.9.
    if (isShowing()) Close(Now() >= videoEndsAt);
}

void AdNetwork::FinishVideo() {
    if (isShowing()) Close(true);
}

void AdNetwork::SetLoaded(bool loaded) {
    newUnitsLoaded = loaded;
    for (auto& [id, unit] : units) {
        // A load under way is settled at once either way; its old `readyAt` no longer matters, as
        // `Update` reads it only for loading units.
        if (unit.state != State::Showing) unit.state = loaded ? State::Loaded : State::NotLoaded;
    }
}

void AdNetwork::Update() {
    for (auto& [id, unit] : units) {
        if (unit.state == State::Loading && Now() >= unit.readyAt) {
            unit.state = State::Loaded;
            DevLog::Info("AdNetwork: a rewarded video of {} is ready", id);
        }
    }
    if (isShowing() && closeWhenWatched && Now() >= videoEndsAt) Close(true);
    RefreshScreen();
}

// The order matters. The unit's name is copied before `showingUnit` is cleared, and the state goes
// back to `NotLoaded` first because `LoadRewardedVideo` ignores any other state. The event comes
// last, so its handlers find no video showing, the next load started and `completed` already
// counting this video.
void AdNetwork::Close(bool earned) {
    const std::string unitId = showingUnit;
    showingUnit.clear();
    units[unitId].state = State::NotLoaded;
    if (earned) {
        DevLog::Info("AdNetwork: the video of {} was watched; its reward is earned", unitId);
    } else {
        DevLog::Info("AdNetwork: the video of {} was closed early; no reward", unitId);
    }
    RefreshScreen();
    LoadRewardedVideo(unitId);
    if (!earned) return;
    ++completed;
    rewardedVideoCompleted.Invoke();
}

void AdNetwork::RefreshScreen() {
    if (AdVideoScreen* s = screen.Get()) s->Refresh(*this);
}
