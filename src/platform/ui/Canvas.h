#pragma once
#include "engine/Component.h"
#include "engine/FieldTraits.h"

#include <glm/glm.hpp>

// The root of a UI tree: how it is drawn, over the screen ("Overlay") or in front of
// a camera ("Camera"). Its children are laid out in reference pixels
// (`referenceResolution`, width and height) scaled uniformly to fit the window; see
// UILayout. Scene form: { "type": "Canvas", "renderMode": "Overlay",
// "referenceResolution": [1280, 720] }.
class Canvas : public Component {
public:
    enum class RenderMode {
        Overlay,
        Camera
    };
    RenderMode renderMode = RenderMode::Overlay;
    glm::vec2 referenceResolution{1280.0f, 720.0f};
};

template <>
struct FieldTraits<Canvas::RenderMode> {
    static std::string Name() { return "\"Overlay\" or \"Camera\""; }
    static bool Read(const Value& v, Canvas::RenderMode& out, const ResolveContext&, std::string& error);
    static Value Write(const Canvas::RenderMode& in);
};
