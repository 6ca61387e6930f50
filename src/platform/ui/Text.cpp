/*
 * Registers the text component's fields for scenes and converts its alignment to and from a name.
 */
#include "Text.h"

#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<Text>("Text")
                       .Field("text", &Text::text)
                       .Field("fontSize", &Text::fontSize)
                       .Field("color", &Text::color)
                       .Field("alignment", &Text::alignment)
                       .Operation("SetText", &Text::SetText);

// The order must match TextAlignment, because Read turns an index into the enum and Write does the
// reverse: "UpperRight" is index 2 both ways. A new alignment also needs the loop bound in Read
// raised.
const char* const alignmentNames[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                      "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
}  // namespace

// Names must match exactly, including case; anything else, or a value that is no string, is
// reported as a mismatch and leaves `out` unchanged.
bool FieldTraits<TextAlignment>::Read(const Value& v, TextAlignment& out, const ResolveContext&, std::string& error) {
    for (int i = 0; i < 9; ++i) {
        if (v.IsString() && v.AsString() == alignmentNames[i]) {
            out = static_cast<TextAlignment>(i);
            return true;
        }
    }
    return FieldDetail::Mismatch(v, Name(), error);
}

Value FieldTraits<TextAlignment>::Write(const TextAlignment& in) { return Value(alignmentNames[static_cast<int>(in)]); }
