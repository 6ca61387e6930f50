#pragma once
#include "engine/Component.h"
#include "engine/FieldTraits.h"

#include <glm/glm.hpp>

#include <string>

// Where a text sits in its rectangle.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A UI text field: the string it shows, drawn in the window at `fontSize` reference
// pixels in `color` (RGBA, 0 to 1), placed in its rectangle by `alignment`; never
// under `minPixels` window pixels high, however small the window.
// Scene form: { "type": "Text", "text": "04:07", "fontSize": 32, "color": [1, 1, 1, 1],
//               "alignment": "MiddleCenter" }.
class Text : public Component {
public:
    std::string text;
    float fontSize = 28.0f;
    glm::vec4 color{0.2f, 0.2f, 0.2f, 1.0f};
    TextAlignment alignment = TextAlignment::MiddleCenter;
    static constexpr int minPixels = 14;

    // Its height in window pixels at a canvas scale of `scale`.
    int PixelHeight(float scale) const {
        const int pixels = static_cast<int>(fontSize * scale + 0.5f);
        return pixels < minPixels ? minPixels : pixels;
    }

    // The same as writing `text`; the operation bindings and scenarios call.
    void SetText(const std::string& value) { text = value; }
};

template <>
struct FieldTraits<TextAlignment, void> {
    static std::string Name() { return "text alignment (UpperLeft .. LowerRight)"; }
    static bool Read(const Value& v, TextAlignment& out, const ResolveContext&, std::string& error);
    static Value Write(const TextAlignment& in);
};
