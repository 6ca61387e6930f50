/*
 * Adds up game time and plays the horn button's audio player whenever the count reaches the
 * period.
 */
#include "PlayHornAutomatically.h"

#include "Horn.h"
#include "audio/AudioPlayer.h"
#include "core/Sequence.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"

#include <cmath>

namespace {
const auto table = TypeTable<PlayHornAutomatically>("PlayHornAutomatically")
                       .Field("horn", &PlayHornAutomatically::horn)
                       .Field("time", &PlayHornAutomatically::time)
                       .Reading("minutes", &PlayHornAutomatically::minutes);
}

void PlayHornAutomatically::Update() {
    time += engine().clock.frameTime;
    // Rounded down to whole minutes: 119 s gives 1 and waits, 120 s gives 2 and sounds the horn.
    minutes = std::floor(time / 60.0f);
    if (minutes < period) return;
    // Cleared before the horn is looked up, so a missing horn is tried again after a full period,
    // not every frame.
    time = 0.0f;
    Horn* button = Sequence(*this).Need(&PlayHornAutomatically::horn);
    if (AudioPlayer* player = button ? Sequence(*button).Need(button->ac.Get()) : nullptr) {
        player->Play();
    }
}
