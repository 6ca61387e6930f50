/*
 * Searches the route afresh on each LateUpdate and either moves the sign to the first sharp corner
 * or hides it, so no turn is remembered between frames. Angles and distances are taken on the
 * ground plane, which keeps slopes from counting as turns.
 */
#include "TurnCue.h"

#include "core/GameController.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"
#include "minimap/MiniMap.h"

#include <cmath>

namespace {
const auto table = TypeTable<TurnCue>("TurnCue")
                       .Field("cue", &TurnCue::cue)
                       .Field("showWithin", &TurnCue::showWithin)
                       .Field("height", &TurnCue::height)
                       .Field("beyond", &TurnCue::beyond);

// Compared with a dot product, where a sharper bend gives a smaller value: 45 degrees gives 0.707,
// below 0.866, and counts; 20 degrees gives 0.940 and does not.
const float turnCosine = std::cos(glm::radians(30.0f));

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }
}  // namespace

std::optional<TurnCue::Turn> TurnCue::NextTurn(const std::vector<glm::vec3>& route) {
    // Written as `i + 1 < size` because `size - 1` would wrap round on an empty route.
    for (size_t i = 1; i + 1 < route.size(); ++i) {
        const glm::vec3 in = Flat(route[i] - route[i - 1]), out = Flat(route[i + 1] - route[i]);
        // A leg of almost no length has no direction to normalize.
        if (glm::length(in) < 1e-3f || glm::length(out) < 1e-3f) continue;
        if (glm::dot(glm::normalize(in), glm::normalize(out)) < turnCosine) {
            return Turn{route[i], glm::normalize(in), glm::normalize(out)};
        }
    }
    return std::nullopt;
}

void TurnCue::LateUpdate() {
    MiniMap* map = GameController::Instance(engine()).ref_MiniMap.Get();
    const GameObject* follows = map ? map->target.Get() : nullptr;
    if (!map || !follows || !map->gameObject().activeInHierarchy()) return Show(false);
    const std::optional<Turn> turn = NextTurn(map->Route());
    if (!turn || glm::distance(Flat(turn->corner), Flat(follows->transform.position())) > showWithin) {
        return Show(false);
    }
    const glm::vec3 at = turn->corner + turn->wayIn * beyond;
    transform().SetPosition({at.x, height, at.z});
    const float yaw = glm::degrees(std::atan2(turn->wayIn.x, turn->wayIn.z));
    // Half a roll about z turns the chevrons from local +x to -x and leaves the face towards the
    // driver.
    transform().SetEulerAngles({0.0f, yaw, turn->right() ? 0.0f : 180.0f});
    Show(true);
}

void TurnCue::Show(bool shown) {
    GameObject* chevrons = cue.Get();
    if (chevrons && chevrons->activeSelf() != shown) chevrons->SetActive(shown);
}
