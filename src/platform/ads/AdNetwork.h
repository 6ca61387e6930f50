#pragma once
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Ref.h"

#include <functional>
#include <map>
#include <string>

class AdVideoScreen;
class Engine;

// The rewarded-video network: a local stand-in with the life cycle of a mobile ads
// SDK. Per ad unit: not loaded -> loading (`loadSeconds` of real time) -> loaded ->
// showing -> closed, and every close starts loading the next video for that unit.
// A video shown runs `videoSeconds` of real time; closed after that, the reward is
// earned and `rewardedVideoCompleted` fires once, its handlers in the order added;
// closed before, nothing fires. Showing a unit that has no loaded video does nothing.
//
// The video appears on a screen of its own (a canvas on a surviving object,
// "/-AdNetwork/VideoScreen") with the seconds left and a close button. Headless a
// watched video closes itself (`closeWhenWatched`); in a window the player closes it.
// One per engine, made on first use (`Get`); `Find` tells whether anything has made it yet
// (the game asks for no video when there is no ads platform). Scenarios name it
// `@AdNetwork`.
class AdNetwork : public Object {
public:
    explicit AdNetwork(Engine& engine);
    ~AdNetwork() override;
    static AdNetwork& Get(Engine& engine);
    static AdNetwork* Find(const Engine& engine);

    // Whether a watched video closes by itself in `engine`'s network, made already or
    // later: headless it does; the window turns it off, and there the player closes it.
    static void SetWatchedVideosCloseThemselves(Engine& engine, bool close);

    float loadSeconds = 1.0f;   // real seconds a load takes
    float videoSeconds = 5.0f;  // real seconds of a video
    bool closeWhenWatched = true;

    // Starts the network once, with the player's consent to personalised ads, then
    // calls `started` (where the game loads its first ads). A second start keeps the
    // first consent and calls nothing.
    void Initialize(bool userConsent, std::function<void()> started);
    bool isInitialized() const { return initialized; }
    bool userConsent() const { return consent; }

    // Starts a load unless a video for the unit is loaded, loading or showing.
    void LoadRewardedVideo(const std::string& adUnitId);
    bool IsRewardedVideoAvailable(const std::string& adUnitId) const;
    // Shows the unit's loaded video; without one (or while another video shows) nothing.
    void ShowRewardedVideo(const std::string& adUnitId);

    // Fires on the main loop when a watched video closes. Handlers that belong to no
    // component are added with the network itself as their owner.
    Event<> rewardedVideoCompleted;

    bool isShowing() const { return !showingUnit.empty(); }
    // Real seconds left of the video shown (0 once watched, or when none shows).
    float RemainingSeconds() const;
    bool rewardEarned() const { return isShowing() && RemainingSeconds() <= 0.0f; }
    // The close button: closes the video shown, with its reward when it was watched.
    void CloseVideo();
    // The video shown is watched to the end and closed (scenario `ads complete`).
    void FinishVideo();
    // Makes a video available for every unit (true) or for none (false) right now;
    // units asked for later start loaded (true) or not (false). Videos showing stay.
    void SetLoaded(bool loaded);

    int shownCount() const { return shown; }
    int completedCount() const { return completed; }

    // Called every frame by the video screen: loads finish and a watched video closes.
    void Update();

private:
    enum class State {
        NotLoaded,
        Loading,
        Loaded,
        Showing
    };
    struct Unit {
        State state = State::NotLoaded;
        double readyAt = 0.0;  // unscaled time a load finishes
    };
    Unit& UnitFor(const std::string& adUnitId);
    double Now() const;
    void Close(bool earned);
    void RefreshScreen();

    Engine& engine;
    std::map<std::string, Unit> units;
    bool newUnitsLoaded = false;
    bool initialized = false;
    bool consent = false;
    std::string showingUnit;
    double videoEndsAt = 0.0;
    int shown = 0;
    int completed = 0;
    Ref<AdVideoScreen> screen;
};
