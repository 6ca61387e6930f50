#pragma once
#include "GlProgram.h"
#include "TextRaster.h"
#include "ui/UILayout.h"

#include <glm/glm.hpp>

class Engine;
class GameObject;
class TextureCache;

// Draws the UI over the 3D view, canvas by canvas in hierarchy order, each object at
// its UILayout rectangle: an Image (its sprite or a plain quad, tinted by its colour
// and, on a button, by the button's state tint; gauges fill from the left up to
// `fillAmount`), a Slider's track, fill and handle, a Text or LinkText's text; a
// ScrollView's content only within the view.
class UiRenderer {
public:
    explicit UiRenderer(TextureCache& textures);
    ~UiRenderer();

    bool ok(std::string& error) const;
    void Draw(Engine& engine, int width, int height);

    // A quad of `color` over `rect` with `texture` (0: plain), for other overlays.
    void Quad(const ScreenRect& rect, const glm::vec4& color, unsigned texture = 0, const glm::vec4& uv = {0, 0, 1, 1});
    void Begin(int width, int height);
    // A line of text `pixels` high centred in `rect`, for other overlays.
    void Label(const std::string& text, float pixels, const glm::vec4& color, const ScreenRect& rect) {
        DrawText(text, pixels, color, 4, rect, 1.0f);
    }
    int drawCalls() const { return calls; }  // quads drawn since the last Draw began

private:
    void DrawObject(GameObject& object, const ScreenRect& rect, float scale);
    // A scroll view's content is cut off at the view's edges.
    void ClipToScrollView(const GameObject& object, glm::vec2 screen);
    void DrawText(const std::string& text, float fontSize, const glm::vec4& color, int alignment,
                  const ScreenRect& rect, float scale);

    TextureCache& textures;
    TextRaster texts;
    GlProgram program;
    unsigned vao = 0, vbo = 0;
    int calls = 0;
};
