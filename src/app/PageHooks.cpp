#include "PageHooks.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/PointerInput.h"
#include "ui/Text.h"
#include "ui/UILayout.h"
#include "ui/UiLayoutReport.h"
#include "vehicle/DeviceTilt.h"

#include <emscripten.h>

#include <cstdio>
#include <string>

namespace {
// The page has one game; the page's script reaches it only through the calls below.
Engine* playing = nullptr;
}  // namespace

void PageHooks::Attach(Engine& engine) { playing = &engine; }

// The centre of the active UI object at `path` in canvas pixels (y down) as "x y", or an
// empty text when there is none on screen.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tanker_ui_centre(const char* path) {
    static std::string answer;
    answer.clear();
    if (!playing || !path) return answer.c_str();
    const GameObject* object = playing->FindByPath(path);
    if (!object || !object->activeInHierarchy()) return answer.c_str();
    const glm::vec2 screen = playing->Service<PointerInput>().screenSize;
    if (const auto rect = UILayout::ScreenRectOf(*object, screen)) {
        const glm::vec2 c = rect->Center();
        char text[64];
        std::snprintf(text, sizeof text, "%.1f %.1f", c.x, c.y);
        answer = text;
    }
    return answer.c_str();
}

// The current scene's name.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tanker_scene() {
    static std::string answer;
    const Scene* scene = playing ? playing->scenes.activeScene() : nullptr;
    answer = scene ? scene->name : "";
    return answer.c_str();
}

// The text of the Text at `path`, or an empty text.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tanker_text(const char* path) {
    static std::string answer;
    const GameObject* object = playing && path ? playing->FindByPath(path) : nullptr;
    const Text* text = object ? object->GetComponent<Text>() : nullptr;
    answer = text ? text->text : "";
    return answer.c_str();
}

// 1 when the object at `path` is active in the hierarchy, else 0.
extern "C" EMSCRIPTEN_KEEPALIVE int tanker_active(const char* path) {
    const GameObject* object = playing && path ? playing->FindByPath(path) : nullptr;
    return object && object->activeInHierarchy() ? 1 : 0;
}

// The device's roll in degrees, + right, for the "Gyro" steering mode.
extern "C" EMSCRIPTEN_KEEPALIVE void tanker_tilt(float degrees) {
    if (playing) playing->Service<DeviceTilt>().Report(degrees);
}

// Every UI element as laid out on the page's canvas now, in the form of `--ui-layout`.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tanker_ui_layout() {
    static std::string answer;
    answer = playing ? UiLayoutReport::Json(*playing, playing->Service<PointerInput>().screenSize) : "";
    return answer.c_str();
}
