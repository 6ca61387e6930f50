#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

// A chevron sign at the next turn of the minimap's route, so that a driver who never
// looks at the map still turns there. `cue` (the sign, a child of this object, built
// facing back along local -z with its chevrons pointing local +x) shows while the map
// is up with a route whose next corner (a change of direction of more than 30 degrees)
// is within `showWithin` metres of the map's target. It stands `height` metres up and
// `beyond` metres past the corner, across the way in, turned round for a left turn.
class TurnCue : public Component {
public:
    Ref<GameObject> cue;
    float showWithin = 160.0f;
    float height = 3.0f;
    float beyond = 12.0f;

    void LateUpdate() override;

    struct Turn {
        glm::vec3 corner;
        glm::vec3 wayIn, wayOut;  // unit, on the ground plane
        bool right() const { return glm::cross(wayIn, wayOut).y > 0.0f; }
    };
    // The first corner of `route` (its first point where the truck is), if any.
    static std::optional<Turn> NextTurn(const std::vector<glm::vec3>& route);

private:
    void Show(bool shown);
};
