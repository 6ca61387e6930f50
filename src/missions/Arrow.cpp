#include "Arrow.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"

namespace {
// Frame times are rounded floats: thirty 1/60 s steps add up to a hair over 0.5 s.
// Without this slack a 60 fps bob loses one downward frame per cycle and the marker
// creeps upward by a frame's step every second.
constexpr float timeSlack = 1e-4f;

const auto table = TypeTable<Arrow>("Arrow")
                       .Reading("timer", &Arrow::timer)
                       .Reading("moveValue", &Arrow::moveValue)
                       .Reading("moveValue2", &Arrow::moveValue2);
}  // namespace

void Arrow::Update() {
    const float step = engine().clock.frameTime;
    timer += step;
    Transform& t = transform();
    if (timer <= moveValue + timeSlack) {
        t.Translate(t.rotation() * glm::vec3(0.0f, -step, 0.0f));
    } else if (timer <= moveValue2 + timeSlack) {
        t.Translate(t.rotation() * glm::vec3(0.0f, step, 0.0f));
    } else {
        timer = 0.0f;  // the frame that wraps around does not move
    }
}
