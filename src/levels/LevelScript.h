#pragma once
#include "core/AllStuff.h"
#include "core/Sequence.h"
#include "driving/PlayerSelection.h"
#include "engine/Ref.h"
#include "ui/Button.h"

#include <cstdint>

class AudioPlayer;

// What the level scripts share beyond the sequence vocabulary: the truck index their
// per-model lists are read with, the level's audio, the skip button, the intro
// camera's drift, and the clock the hand-over starts.
namespace LevelScript {

// The selected truck model d ("PlayerData"), which indexes AllStuff's per-model lists.
int32_t TruckIndex(Engine& engine);

// The audio player of `AllStuff.levelManager` (null after logging it).
AudioPlayer* LevelAudio(const Sequence& s);

// The button click (`SoundController._BtnSound`).
void ClickSound(const Sequence& s);

// Stops the typer's running line where it stands.
void StopLine(const Sequence& s);

// `Timer.StartTimer(seconds)`.
void StartTimer(const Sequence& s, float seconds);

// The truck's fuel burn rate (the VehicleController's `fuelBurnRate`).
void SetFuelBurnRate(const Sequence& s, float rate);

// Shows `AllStuff.truck_Container`, places the truck at `marker` (a member of the
// script), then shows the truck's container and the truck.
template <class Marker>
void ShowTruckAt(const Sequence& s, Marker marker) {
    s.Show(&AllStuff::truck_Container);
    s.Place(&PlayerSelection::activePlayer, marker);
    Sequence::SetShown(s.TruckContainer(), true);
    s.Show(&PlayerSelection::activePlayer);
}

// The container texture: every material of `container`'s mesh renderer takes
// `script.container_M[script.num]` as its main texture; `script.original_M` keeps them.
template <class Script>
void PaintContainer(const Sequence& s, GameObject* container, Script& script) {
    if (!container) return;
    if (const Texture* texture = s.Element(&Script::container_M, script.num)) {
        s.ApplyTexture(container, *texture, script.original_M);
    }
}

// Switches the CamRotate on `camera` on or off (absent: logged, nothing changes).
void SetCamRotate(const Sequence& s, GameObject* camera, bool on);

// Each click of `AllStuff.skipBtn` calls `script.SkipScene()` while the script lives.
template <class Script>
void ListenToSkip(Script& script) {
    const Sequence s(script);
    Button* skip = s.Need(&AllStuff::skipBtn);
    if (!skip) return;
    skip->onClick.AddListener([self = Ref<Script>(&script)] {
        if (Script* alive = self.Get()) alive->SkipScene();
    });
}

}  // namespace LevelScript
