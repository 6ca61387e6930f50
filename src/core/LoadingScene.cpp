/*
 * Runs a loading screen in two halves that meet in ref_Loading_Sync. Enabling the object starts
 * the Load routine, which waits and then requests the scene; Update polls that request each frame
 * and copies its progress to the bar and the text.
 */
#include "LoadingScene.h"

#include "GameController.h"
#include "Sequence.h"
#include "SoundController.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "ui/Slider.h"
#include "ui/Text.h"

#include <cmath>

namespace {
const auto table = TypeTable<LoadingScene>("LoadingScene")
                       .Field("sceneStartDelay", &LoadingScene::sceneStartDelay)
                       .Field("isGamePlay", &LoadingScene::isGamePlay)
                       .Field("next_Scene", &LoadingScene::next_Scene)
                       .Field("ref_Slider", &LoadingScene::ref_Slider)
                       .Field("ref_loadingBarText", &LoadingScene::ref_loadingBarText)
                       .Field("loadingClip", &LoadingScene::loadingClip)
                       .Reading("canLoad", &LoadingScene::canLoad);
}

std::string LoadingScene::ProgressText(float progress) {
    // Rounded in float, as the bar's value is, under the default round-half-to-even mode.
    const float percent = std::nearbyint(progress * 100.0f);
    // For example, 0.375 gives 37.5 and reads "38 %", while 0.625 gives 62.5 and reads "62 %".
    return std::to_string(static_cast<long>(percent)) + " %";
}

void LoadingScene::OnEnable() { StartRoutine(Load()); }

Routine LoadingScene::Load() {
    Engine& engine = this->engine();
    // Must precede the wait, which counts game time: with the scale still at 0 from a pause, it
    // would never end.
    engine.clock.timeScale = 1.0f;
    PlayLoadingMusic();
    co_await Wait(sceneStartDelay);
    if (isGamePlay) ref_Loading_Sync = engine.scenes.LoadSceneAsync(next_Scene);
    canLoad = true;
}

void LoadingScene::PlayLoadingMusic() const {
    SoundController* controller = Sequence(*this).Through(&GameController::ref_soundController);
    AudioPlayer* bg = controller ? controller->BackgroundPlayer() : nullptr;
    // Without a controller or player the screen stays silent, and loading goes on.
    if (!bg) return;
    bg->clip = loadingClip;
    bg->Play();
}

void LoadingScene::Update() {
    const AsyncLoad* load = ref_Loading_Sync.get();
    // The null test also covers screens with isGamePlay off, where canLoad turns true but no load
    // exists.
    if (!canLoad || !load || load->isDone() || load->failed()) return;
    const float progress = load->progress();
    const Sequence s(*this);
    if (Slider* bar = s.Need(&LoadingScene::ref_Slider)) bar->SetValue(progress);
    if (Text* text = s.Need(&LoadingScene::ref_loadingBarText)) {
        text->text = ProgressText(progress);
    }
}
