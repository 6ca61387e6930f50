#pragma once
// The benchmarks' test ground: a square yard with a 3 m block every 10 m.
#include <vector>

class GameObject;
class Scene;

// Builds the yard, `side` metres across, into `scene`; returns the blocks. The lanes
// between blocks run along every multiple of 10 m.
std::vector<GameObject*> MakeYard(Scene& scene, float side);
