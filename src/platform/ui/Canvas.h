#pragma once
#include "engine/Component.h"
#include "engine/FieldTraits.h"

// The root of a UI tree: how it is drawn, over the screen ("Overlay") or in front of
// a camera ("Camera"). Scene form: { "type": "Canvas", "renderMode": "Overlay" }.
class Canvas : public Component {
public:
    enum class RenderMode { Overlay, Camera };
    RenderMode renderMode = RenderMode::Overlay;
};

template <>
struct FieldTraits<Canvas::RenderMode> {
    static std::string Name() { return "\"Overlay\" or \"Camera\""; }
    static bool Read(const Value& v, Canvas::RenderMode& out, const ResolveContext&, std::string& error);
    static Value Write(const Canvas::RenderMode& in);
};
