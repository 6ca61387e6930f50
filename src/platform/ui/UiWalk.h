#pragma once
#include "UILayout.h"

#include <functional>

class Engine;
class GameObject;

// Every active UI object of the loaded scenes in drawing order: canvas by canvas in
// hierarchy order (current scene first, then the surviving objects), each canvas's
// objects depth-first, parent before children. Later objects are drawn on top.
// `visit` gets each object with its rectangle on a window of `screenSize` pixels.
void ForEachUiObject(Engine& engine, glm::vec2 screenSize,
                     const std::function<void(GameObject&, const ScreenRect&)>& visit);
