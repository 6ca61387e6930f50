/*
 * Registers the canvas fields by name and converts the render mode to and from its text form, so
 * that what Write produces Read accepts.
 */
#include "Canvas.h"

#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<Canvas>("Canvas")
                       .Field("renderMode", &Canvas::renderMode)
                       .Field("referenceResolution", &Canvas::referenceResolution);
}

bool FieldTraits<Canvas::RenderMode>::Read(const Value& v, Canvas::RenderMode& out, const ResolveContext&,
                                           std::string& error) {
    if (v.IsString() && v.AsString() == "Overlay") {
        out = Canvas::RenderMode::Overlay;
        return true;
    }
    if (v.IsString() && v.AsString() == "Camera") {
        out = Canvas::RenderMode::Camera;
        return true;
    }
    // The match is exact: "overlay" in lower case or a number ends here, with `out` left as it
    // was.
    return FieldDetail::Mismatch(v, Name(), error);
}

Value FieldTraits<Canvas::RenderMode>::Write(const Canvas::RenderMode& in) {
    return Value(in == Canvas::RenderMode::Overlay ? "Overlay" : "Camera");
}
