/*
 * Lays out a walkable slab with its top at y = 0 and a square grid of unwalkable boxes on it, as
 * ordinary scene objects; building the navigation mesh is left to the caller.
 */
#include "NavYard.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "nav/NavSurface.h"

std::vector<GameObject*> MakeYard(Scene& scene, float side) {
    auto* ground = scene.CreateObject("Ground")->AddComponent<NavSurface>();
    ground->center = {0, -0.1f, 0};
    ground->size = {side, 0.2f, side};
    std::vector<GameObject*> blocks;
    // Side 200 puts centres at -95, -85 and so on to 95: 20 by 20 blocks.
    for (float x = -side / 2 + 5; x < side / 2; x += 10) {
        for (float z = -side / 2 + 5; z < side / 2; z += 10) {
            GameObject* block = scene.CreateObject("Block");
            block->transform.SetLocalPosition({x, 1, z});
            auto* surface = block->AddComponent<NavSurface>();
            surface->size = {3, 2, 3};
            surface->walkable = false;
            blocks.push_back(block);
        }
    }
    return blocks;
}
