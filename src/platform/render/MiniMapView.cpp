/*
 * Gathers the enabled maps of the active and persistent scenes, then draws each in layers: the
 * scene from above, the route's dots, the destination and last the target's marker with its
 * heading. The order matters, as later squares cover earlier ones. Everything is placed around the
 * target, which therefore sits at the rectangle's centre.
 */
#include "MiniMapView.h"

#include "HudPalette.h"
#include "SceneRenderer.h"
#include "UiRenderer.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "minimap/MiniMap.h"

#include <cmath>

namespace {
void CollectMaps(GameObject& object, std::vector<MiniMap*>& out) {
    // Returning here skips the children as well.
    if (!object.activeInHierarchy()) return;
    for (MiniMap* map : object.GetComponents<MiniMap>()) {
        if (map->enabled() && !map->IsDestroying()) out.push_back(map);
    }
    for (const auto& child : object.children()) CollectMaps(*child, out);
}
}  // namespace

void MiniMapView::Draw(Engine& engine, int width, int height) {
    std::vector<MiniMap*> maps;
    for (Scene* s : {engine.scenes.activeScene(), &engine.scenes.persistentScene()}) {
        if (!s) continue;
        for (const auto& root : s->roots()) CollectMaps(*root, maps);
    }
    const glm::vec2 screen(width, height);
    for (MiniMap* map : maps) {
        // DrawMap reads the target's transform, so a map without a target is passed over.
        if (!map->target.Get()) continue;
        // A 1280x720 window gives 240 px and 1920x1080 gives 360; the smaller ratio decides, so
        // 1920x720 stays at 240. The 16 px margin does not scale.
        const float side = 240.0f * std::min(width / 1280.0f, height / 720.0f);
        const ScreenRect corner{width - side - 16.0f, 16.0f, side, side};
        DrawMap(*map, UILayout::ScreenRectOf(map->gameObject(), screen).value_or(corner), engine, width, height);
    }
}

void MiniMapView::DrawMap(MiniMap& map, const ScreenRect& rect, Engine& engine, int width, int height) {
    const glm::vec3 centre = map.target->transform.position();
    // The floor of one metre also keeps toMap from dividing by zero.
    const float radius = std::max(map.radius, 1.0f);
    scene.DrawTopDown(engine, rect, height, centre, radius);

    ui.Begin(width, height);
    // World x, z to the map's pixels: +x right, +z up.
    auto toMap = [&](const glm::vec3& p) {
        // With a radius of 50, a point 25 m along +x and 50 m along +z gives (0.5, -1): halfway to
        // the right edge, on the top edge. z is negated because pixel y grows downward.
        const glm::vec2 d = glm::vec2(p.x - centre.x, -(p.z - centre.z)) / radius;
        return rect.Center() + d * glm::vec2(rect.width, rect.height) * 0.5f;
    };
    auto inside = [&](glm::vec2 p) { return rect.Contains(p); };
    const std::vector<glm::vec3>& route = map.Route();
    const float dot = std::max(3.0f, rect.width / 60.0f);
    for (size_t i = 1; i < route.size(); ++i) {
        const glm::vec2 a = toMap(route[i - 1]), b = toMap(route[i]);
        // Dots stand at least two dot widths apart: 40 px with a 4 px dot gives 5 steps, so 6
        // squares.
        const int steps = static_cast<int>(glm::distance(a, b) / (dot * 2.0f));
        for (int s = 0; s <= steps; ++s) {
            // A stretch too short for one step has `steps` 0 and draws a single square at `a`,
            // without dividing by zero.
            const glm::vec2 p = glm::mix(a, b, steps ? float(s) / steps : 0.0f);
            if (inside(p)) ui.Quad({p.x - dot * 0.5f, p.y - dot * 0.5f, dot, dot}, HudPalette::route);
        }
    }
    if (!route.empty()) {
        // A destination off the map is held at its edge instead of vanishing. The inset of two
        // dots leaves room for the ring, which reaches one and a half dots from its middle.
        const glm::vec2 end = glm::clamp(toMap(route.back()), glm::vec2(rect.x, rect.y) + dot * 2.0f,
                                         glm::vec2(rect.x + rect.width, rect.y + rect.height) - dot * 2.0f);
        const float ring = dot * 3.0f;
        ui.Quad({end.x - ring * 0.5f, end.y - ring * 0.5f, ring, ring}, HudPalette::destination);
        // Covering the middle of the larger square leaves the ring.
        ui.Quad({end.x - ring * 0.25f, end.y - ring * 0.25f, ring * 0.5f, ring * 0.5f}, HudPalette::mapFrame);
    }
    const glm::vec2 me = rect.Center();
    const float mark = dot * 1.6f;  // the truck's marker stands out of the route's dots
    ui.Quad({me.x - mark * 1.5f, me.y - mark * 1.5f, mark * 3.0f, mark * 3.0f}, HudPalette::mapFrame);
    ui.Quad({me.x - mark, me.y - mark, mark * 2.0f, mark * 2.0f}, HudPalette::player);
    // The heading: a nose of shrinking squares ahead of the marker, the way the target faces.
    const glm::vec3 facing = map.target->transform.rotation() * glm::vec3(0, 0, 1);
    const glm::vec2 ahead(facing.x, -facing.z);
    // A target facing straight up or down has no heading on the map, and normalizing a zero vector
    // would give NaN.
    if (glm::length(ahead) > 1e-3f) {
        const glm::vec2 way = glm::normalize(ahead);
        for (int i = 1; i <= 3; ++i) {
            // The squares step from 2.3 to 4.5 marks away while their sides shrink from 1.25 to
            // 0.55 marks, so the nose tapers forward.
            const glm::vec2 p = me + way * mark * (1.2f + 1.1f * i);
            const float s = mark * (1.6f - 0.35f * i);
            ui.Quad({p.x - s * 0.5f - 1.0f, p.y - s * 0.5f - 1.0f, s + 2.0f, s + 2.0f}, HudPalette::mapFrame);
            ui.Quad({p.x - s * 0.5f, p.y - s * 0.5f, s, s}, HudPalette::player);
        }
    }
}
