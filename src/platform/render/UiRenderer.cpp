/*
 * Draws UI as blended quads, each one a unit square from a fixed vertex buffer stretched over a
 * rectangle. Draw sets the GL state through Begin, then walks the UI objects, sets the clipping
 * for each and hands its parts to Quad. Other overlays call Begin themselves before Quad or Label,
 * which rely on the program and vertex array it binds. With the depth test off, the order of calls
 * decides what lies on top.
 */
#include "UiRenderer.h"

#include "Shaders.h"
#include "TextureCache.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/LinkText.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/UiWalk.h"

#include <epoxy/gl.h>

namespace {
const glm::vec4 trackColor{0.15f, 0.15f, 0.18f, 0.85f};
const glm::vec4 fillColor{0.95f, 0.65f, 0.1f, 1.0f};
const glm::vec4 linkColor{0.35f, 0.65f, 1.0f, 1.0f};

// The nearest Canvas decides, starting with the object itself; without one, sizes stay in plain
// pixels (scale 1).
float ScaleOf(const GameObject& object, glm::vec2 screen) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (const Canvas* canvas = o->GetComponent<Canvas>()) return UILayout::CanvasScale(*canvas, screen);
    }
    return 1.0f;
}
}  // namespace

UiRenderer::UiRenderer(TextureCache& textures) : textures(textures), program(Shaders::uiVertex, Shaders::uiFragment) {
    const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The null pointer is an offset into the buffer bound above, so the buffer must be bound
    // before this call; the vertex array remembers both.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
}

bool UiRenderer::ok(std::string& error) const {
    if (!program.ok()) error = program.error();
    return program.ok();
}

// Leaves blending on and the depth test off afterwards, so 3D drawing that follows has to set its
// own state again.
void UiRenderer::Begin(int width, int height) {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program.Use();
    program.Set("screen", glm::vec2(width, height));
    program.Set("image", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao);
}

void UiRenderer::Quad(const ScreenRect& rect, const glm::vec4& color, unsigned texture, const glm::vec4& uv) {
    // A gauge filled to 0 has no width and ends here, without a draw call or a count.
    if (color.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
    glBindTexture(GL_TEXTURE_2D, texture ? texture : textures.White());
    program.Set("rect", glm::vec4(rect.x, rect.y, rect.width, rect.height));
    program.Set("uvRect", uv);
    program.Set("color", color);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++calls;
}

void UiRenderer::Draw(Engine& engine, int width, int height) {
    calls = 0;
    Begin(width, height);
    const glm::vec2 screen(width, height);
    ForEachUiObject(engine, screen, [&](GameObject& object, const ScreenRect& rect) {
        // The clip is set anew for each object, since neighbours in the walk may lie in different
        // scroll views or in none.
        ClipToScrollView(object, screen);
        DrawObject(object, rect, ScaleOf(object, screen));
    });
    // The last object may have left the scissor on, and it would also cut glClear and whatever is
    // drawn next.
    glDisable(GL_SCISSOR_TEST);
    texts.EndFrame();
    glBindVertexArray(0);
}

// The search starts at the parent, so a scroll view's own background is not clipped by its own
// view.
void UiRenderer::ClipToScrollView(const GameObject& object, glm::vec2 screen) {
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        if (!o->GetComponent<ScrollView>()) continue;
        const ScreenRect view = UILayout::ScreenRectOf(*o, screen).value_or(ScreenRect{0, 0, screen.x, screen.y});
        glEnable(GL_SCISSOR_TEST);
        // GL counts scissor rows from the bottom, the UI from the top: on a screen 720 high, a
        // view at y 100 and 200 high starts at 720 - 100 - 200 = 420.
        glScissor(int(view.x), int(screen.y - view.y - view.height), int(view.width), int(view.height));
        return;
    }
    glDisable(GL_SCISSOR_TEST);
}

// The parts go from back to front: a text on the same object as an image lands on top of it.
void UiRenderer::DrawObject(GameObject& object, const ScreenRect& rect, float scale) {
    if (const Image* image = object.GetComponent<Image>(); image && image->enabled()) {
        const Button* button = object.GetComponent<Button>();
        const glm::vec4 color = image->color * (button ? button->Tint() : glm::vec4(1.0f));
        const unsigned texture = image->sprite && !image->sprite.inPlace ? textures.Get(image->sprite.name) : 0;
        ScreenRect filled = rect;
        filled.width *= image->fillAmount();
        // The width and the texture's right edge shrink together, so the picture is cut, not
        // squeezed: at 0.25 a 200 pixel image shows its left quarter 50 pixels wide.
        Quad(filled, color, texture, {0, 0, image->fillAmount(), 1});
    }
    if (const Slider* slider = object.GetComponent<Slider>(); slider && slider->isActiveAndEnabled()) {
        const float span = slider->maxValue() - slider->minValue();
        // Equal limits would divide by zero; the handle then stays at the left end.
        const float fraction = span > 0.0f ? (slider->value() - slider->minValue()) / span : 0.0f;
        const ScreenRect track{rect.x, rect.y + rect.height * 0.35f, rect.width, rect.height * 0.3f};
        Quad(track, trackColor);
        Quad({track.x, track.y, track.width * fraction, track.height}, fillColor);
        const float knob = rect.height;
        // The handle is a square centred on the value: in a 200x40 rectangle at x 100, half way
        // gives 100 + 100 - 20 = 180, so it covers 180 to 220 and overhangs the track by 20 at
        // either end.
        Quad({rect.x + rect.width * fraction - knob * 0.5f, rect.y, knob, knob}, glm::vec4(0.95f));
    }
    if (const Text* text = object.GetComponent<Text>(); text && text->isActiveAndEnabled()) {
        DrawText(text->text, text->fontSize, text->color, static_cast<int>(text->alignment), rect, scale);
    }
    if (const LinkText* link = object.GetComponent<LinkText>(); link && link->isActiveAndEnabled()) {
        DrawText(link->VisibleText(), 24.0f, linkColor, static_cast<int>(TextAlignment::MiddleLeft), rect, scale);
    }
}

void UiRenderer::DrawText(const std::string& text, float fontSize, const glm::vec4& color, int alignment,
                          const ScreenRect& rect, float scale) {
    // Needs the alignments numbered row by row from the upper left, and LineAlign in column order:
    // Label's 4 gives column 1, row 1, the centre.
    const int column = alignment % 3, row = alignment / 3;  // left/centre/right, upper/middle/lower
    // A line longer than the rectangle breaks between words: dialogue lines fit their panel.
    const auto lines = static_cast<TextRaster::LineAlign>(column);
    // Never under Text::minPixels, however small the window: below that letters cannot be read.
    const int pixels = std::max(Text::minPixels, static_cast<int>(fontSize * scale + 0.5f));
    const TextRaster::Picture picture = texts.Get(text, pixels, static_cast<int>(rect.width), lines);
    if (!picture.texture) return;
    // Column 0, 1 or 2 takes none, half or all of the free width: a text 100 wide in a rectangle
    // of 300 moves by 0, 100 or 200. Rows do the same with the height.
    const float x = rect.x + (rect.width - picture.size.x) * 0.5f * column;
    const float y = rect.y + (rect.height - picture.size.y) * 0.5f * row;
    Quad({x, y, picture.size.x, picture.size.y}, color, picture.texture);
}
