#pragma once
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <memory>
#include <string>

class AsyncLoad;
class Slider;
class Text;

// A loading screen: showing its object starts it. It unpauses the game, plays
// `loadingClip` on the background music player (whatever the music switch says),
// and after `sceneStartDelay` seconds of game time loads `next_Scene` asynchronously
// (only when `isGamePlay`); from then on, every frame while the load runs, the bar
// shows the progress (0 to 1) and the text "NN %".
class LoadingScene : public Component {
public:
    std::shared_ptr<AsyncLoad> ref_Loading_Sync;  // the running load
    bool canLoad = false;                         // the load has been asked for
    float sceneStartDelay = 3.0f;                 // seconds of game time between showing and loading
    bool isGamePlay = false;                      // false: the screen never loads anything
    std::string next_Scene;
    Ref<Slider> ref_Slider;
    Ref<Text> ref_loadingBarText;
    AudioClipRef loadingClip;

    // The progress as the text shows it: times 100, rounded to the nearest whole
    // number with halves to the even one, then " %" (0.125 reads "12 %").
    static std::string ProgressText(float progress);

    void OnEnable() override;
    void Update() override;

private:
    Routine Load();
    void PlayLoadingMusic() const;
};
