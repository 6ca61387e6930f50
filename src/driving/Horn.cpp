/*
 * Finds the audio player on its own object in Awake, then loops it on press and stops it on
 * release.
 */
#include "Horn.h"

#include "audio/AudioPlayer.h"
#include "core/Sequence.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<Horn>("Horn")
                       .Operation("OnPointerDown", &Horn::OnPointerDown)
                       .Operation("OnPointerUp", &Horn::OnPointerUp);
}

void Horn::Awake() { ac = gameObject().GetComponent<AudioPlayer>(); }

void Horn::OnPointerDown() {
    AudioPlayer* player = Sequence(*this).Need(ac.Get());
    if (!player) return;
    player->loop = true;
    player->Play();
}

void Horn::OnPointerUp() {
    AudioPlayer* player = Sequence(*this).Need(ac.Get());
    if (!player) return;
    // PlayHornAutomatically plays this same player for a single horn, which would repeat if the
    // loop flag stayed set.
    player->loop = false;
    player->Stop();
}
