#pragma once
#include <glm/glm.hpp>

#include "UILayout.h"

#include <algorithm>
#include <string>
#include <vector>

class Engine;

// Every UI element of the loaded scenes as a window of `screenSize` pixels would lay
// it out, as JSON (pixels, y down):
//   {"size": [W, H], "elements": [{"path": "/Canvas/...", "rect": [x, y, w, h],
//     "visible": true, "interactive": true, "textHeight": 18}, ...]}
// in drawing order (later elements lie over earlier ones). `visible`: active and
// drawing something (an image that is not see-through, a text that is not empty, a
// slider); `interactive`: a button, slider, scroll view or link that can be used;
// `textHeight` (texts only): the font's height in window pixels. A window taller than
// wide shows only the "turn your device" screen (`PortraitScreen`), listed last; what
// lies under it is not visible then. Pure: it reads the hierarchy only, so it works
// headless.
struct PortraitScreen {
    static constexpr const char* path = "/Portrait/TurnYourDevice";
    static constexpr const char* words = "Turn your device";
    static bool Shown(glm::vec2 screen) { return screen.y > screen.x; }
    // The message's rectangle and text height on such a window.
    static ScreenRect MessageRect(glm::vec2 screen) { return {0, screen.y * 0.4f, screen.x, screen.y * 0.2f}; }
    static float TextPixels(glm::vec2 screen) { return std::max(28.0f, screen.x / 16.0f); }
};

struct UiLayoutReport {
    // `extra`: controls drawn outside the UI trees (the on-screen driving controls),
    // listed last as visible and interactive.
    struct Extra {
        std::string path;
        ScreenRect rect;
    };
    static std::string Json(Engine& engine, glm::vec2 screenSize, const std::vector<Extra>& extra = {});
    // "1280x720" into a size; false when it is not two positive whole numbers.
    static bool ParseSize(const std::string& text, glm::ivec2& size);
};
