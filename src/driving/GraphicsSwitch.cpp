/*
 * Flips the stored graphics choice and keeps the label in step with it. No copy is held here:
 * Toggle writes the store and Show reads it back, also whenever the component is enabled.
 */
#include "GraphicsSwitch.h"

#include "core/Sequence.h"
#include "engine/TypeTable.h"
#include "store/PlayerPrefs.h"
#include "ui/Text.h"

namespace {
constexpr const char* key = "Graphics";

const auto table = TypeTable<GraphicsSwitch>("GraphicsSwitch")
                       .Field("label", &GraphicsSwitch::label)
                       .Operation("Toggle", &GraphicsSwitch::Toggle);
}  // namespace

void GraphicsSwitch::OnEnable() { Show(); }

void GraphicsSwitch::Toggle() {
    // The default of 1 must match the one in Show: an unset key reads as high, so the first toggle
    // writes 0.
    const bool high = PlayerPrefs::GetInt(engine(), key, 1) != 0;
    PlayerPrefs::SetInt(engine(), key, high ? 0 : 1);
    Show();
}

void GraphicsSwitch::Show() {
    if (Text* text = Sequence(*this).Need(&GraphicsSwitch::label)) {
        text->text = PlayerPrefs::GetInt(engine(), key, 1) != 0 ? "Graphics: High" : "Graphics: Low";
    }
}
