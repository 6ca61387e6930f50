#include "Text.h"

#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<Text>("Text").Field("text", &Text::text).Operation("SetText", &Text::SetText);
}
