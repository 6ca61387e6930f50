#include "PlayHornAutomatically.h"

#include "Horn.h"
#include "audio/AudioPlayer.h"
#include "core/SceneContent.h"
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
    time += Engine::Current().clock.frameTime;
    minutes = std::floor(time / 60.0f);
    if (minutes < period) return;
    time = 0.0f;
    Horn* button = SceneContent::Require(horn, "PlayHornAutomatically", "horn");
    if (AudioPlayer* player = button ? SceneContent::Require(button->ac, "Horn", "AudioPlayer") : nullptr) {
        player->Play();
    }
}
