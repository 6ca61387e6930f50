/*
 * Two checks feed one flag: the physics step watches progress along the route, the frame update
 * watches how the vehicle lies. Only the frame update turns that flag into a destroy request.
 */
#include "ES_Destroy_AI.h"

#include "ES_AI_Traffic_Controller.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"

#include <cmath>

namespace {
const auto table = TypeTable<ES_Destroy_AI>("ES_Destroy_AI")
                       .Field("DelayTime", &ES_Destroy_AI::DelayTime)
                       .Field("destroy", &ES_Destroy_AI::destroy)
                       .Field("m_aictrl", &ES_Destroy_AI::m_aictrl);

constexpr float nearlyLevel = 0.125f;  // |up · down| below this: lying on its side
constexpr float steepRoll = 0.825f;    // |right · down| above this: rolled over
}  // namespace

void ES_Destroy_AI::Start() { m_aictrl = gameObject().GetComponent<ES_AI_Traffic_Controller>(); }

void ES_Destroy_AI::FixedUpdate() {
    const ES_AI_Traffic_Controller* ai = m_aictrl.Get();
    // With 10 nodes this marks at index 9. The empty test keeps an index of -1 from matching 0 -
    // 1.
    if (ai && !ai->nodes.empty() && ai->currentnode == static_cast<int>(ai->nodes.size()) - 1) destroy = true;
}

void ES_Destroy_AI::Update() {
    const glm::vec3 down(0.0f, -1.0f, 0.0f);
    const float upDown = glm::dot(transform().up(), down);
    // `upDown` is -1 upright, 0 on the side and positive upside down; -0.1 therefore marks the
    // vehicle, -0.5 does not by this test.
    if (upDown > 0.0f || std::abs(upDown) < nearlyLevel || std::abs(glm::dot(transform().right(), down)) > steepRoll) {
        destroy = true;
    }
    if (destroy && !requested) {
        engine().Destroy(&gameObject(), DelayTime);
        requested = true;
    }
}
