#pragma once
#include "ui/UILayout.h"

class Engine;
class MiniMap;
class SceneRenderer;
class UiRenderer;

// Draws each active MiniMap: the scene seen from straight above, `radius` metres
// around its target, north (+z) up, in the map object's UI rectangle (without one: a
// 240 px square in the top-right corner), with the route to its `routeTarget` as a
// dotted line, the target as a round dot and the destination as a square ring, so
// the two read apart by shape as well as colour.
class MiniMapView {
public:
    MiniMapView(SceneRenderer& scene, UiRenderer& ui) : scene(scene), ui(ui) {}
    void Draw(Engine& engine, int width, int height);

private:
    void DrawMap(MiniMap& map, const ScreenRect& rect, Engine& engine, int width, int height);
    SceneRenderer& scene;
    UiRenderer& ui;
};
