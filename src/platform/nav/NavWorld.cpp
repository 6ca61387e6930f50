/*
 * Keeps the navigation mesh in step with the registered surfaces, doing the work when a query asks
 * for it. Queries pass through EnsureBuilt, which scans the surfaces on its first call in a frame
 * or after a rescan request, hands changed boxes to the tiles and lets them rebuild what is
 * pending. Surfaces join and leave through Add and Remove, and the mesh catches up at the next
 * query.
 */
#include "NavWorld.h"

#include "NavBox.h"
#include "NavMeshBuilder.h"
#include "NavQuery.h"
#include "NavSurface.h"
#include "NavTiles.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <algorithm>

namespace {
// A surface whose corners all stay this close (metres) to where the mesh has them
// has not moved: a box settling by a hair does not rebuild tiles every frame.
constexpr float moveTolerance = 0.01f;
}  // namespace

NavWorld::NavWorld(Engine& engine)
    : engine(engine), tiles(std::make_unique<NavTiles>()), query(std::make_unique<NavQuery>()) {}
NavWorld::~NavWorld() = default;

NavWorld& NavWorld::Get(Engine& engine) { return engine.Service<NavWorld>(); }

void NavWorld::Add(NavSurface& surface) {
    // The raw address is kept beside the Ref because it still names the box in the tiles once the
    // Ref has gone null.
    surfaces.push_back({Ref<NavSurface>(&surface), &surface});
    rescan = true;
}

void NavWorld::Remove(NavSurface& surface) {
    std::erase_if(surfaces, [&](const Seen& s) { return s.key == &surface; });
    tiles->Erase(&surface);
}

void NavWorld::RebuildAll() {
    tiles->RebuildAll(tiles->Settings());
    rescan = true;
}

void NavWorld::Scan(long frame) {
    scannedFrame = frame;
    rescan = false;
    if (!(settings == tiles->Settings())) {
        const std::string why = NavMeshBuilder::CheckSettings(settings);
        if (why.empty()) {
            tiles->RebuildAll(settings);
        } else if (settingsError != why) {
            DevLog::Error("Navigation mesh not built: " + why);
        }
        settingsError = why;
    }
    // A surface destroyed without being switched off first takes its box along.
    for (const Seen& s : surfaces) {
        if (!s.surface) tiles->Erase(s.key);
    }
    // Dead entries must go before the loop below, which uses each surface without a null check.
    std::erase_if(surfaces, [](const Seen& s) { return !s.surface; });
    for (Seen& seen : surfaces) {
        NavSurface* surface = seen.surface.Get();
        glm::vec3 center, size;
        surface->Box(center, size);
        const glm::mat4 toWorld = surface->transform().LocalToWorld();
        if (seen.Same(toWorld, center, size, surface->walkable)) continue;
        // The new state is stored even when the move is too small to matter. The box is then
        // measured against the one in the tiles, not the last scan's, so slow drift adds up: at 4
        // mm a frame, the third frame's 12 mm passes the 10 mm tolerance.
        seen = {seen.surface, surface, toWorld, center, size, surface->walkable, true};
        const NavBox box = NavBox::Make(toWorld, center, size, surface->walkable);
        const NavBox* built = tiles->Find(surface);
        if (built && !built->Differs(box, moveTolerance)) continue;
        const std::string refused = tiles->Put(surface, box);
        if (!refused.empty()) {
            DevLog::Error("NavSurface {}: {}; it is left out of the navigation mesh", surface->gameObject().Path(),
                          refused);
        }
    }
}

bool NavWorld::EnsureBuilt(std::string* error) {
    if (rescan || engine.clock.frameCount != scannedFrame) Scan(engine.clock.frameCount);
    if (!settingsError.empty()) {
        if (error) *error = settingsError;
        return false;
    }
    if (tiles->Pending()) {
        ++builds;
        usable = tiles->Update(buildError);
        // A whole build replaces the mesh, so the query must be bound to the new one before any
        // search; rebuilding single tiles keeps both.
        if (tiles->Mesh() && tiles->Generation() != queryGeneration) {
            query->Use(*tiles->Mesh());
            queryGeneration = tiles->Generation();
        }
        if (!usable) DevLog::Error("Navigation mesh not built: " + buildError);
    }
    // When nothing is pending, this repeats the outcome of the last update.
    if (error) *error = buildError;
    return usable;
}

NavQuery* NavWorld::Query() { return EnsureBuilt() ? query.get() : nullptr; }

int NavWorld::MeshGeneration() const { return tiles->Generation(); }

bool NavWorld::NearestPoint(const glm::vec3& point, glm::vec3& nearest) {
    if (!EnsureBuilt()) return false;
    float found[3];
    if (!query->Nearest(point, found)) return false;
    nearest = {found[0], found[1], found[2]};
    return true;
}

bool NavWorld::FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners, bool& partial,
                        std::string& error) {
    // Cleared first, so a failed call leaves no corners from an earlier one.
    corners.clear();
    partial = false;
    if (!EnsureBuilt(&error)) return false;
    ++searches;
    std::vector<dtPolyRef> polys;
    float start[3], end[3];
    if (!query->Search(from, to, polys, start, end, partial, error)) return false;
    query->Corners(start, end, polys.data(), static_cast<int>(polys.size()), corners);
    return true;
}
