/*
 * Registers the image's fields by name and bounds its fill.
 */
#include "Image.h"

#include "engine/TypeTable.h"

#include <algorithm>

namespace {
// fillAmount is a property, not a plain field, so writes through the table are clamped too: 1.5 is
// stored as 1.
const auto table =
    TypeTable<Image>("Image")
        .Property<float>(
            "fillAmount", [](const Image& i) { return i.fillAmount(); }, [](Image& i, float v) { i.SetFillAmount(v); })
        .Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Property<bool>(
            "enabled", [](const Image& i) { return i.enabled(); }, [](Image& i, bool v) { i.SetEnabled(v); });
}

void Image::SetFillAmount(float value) { fill = std::clamp(value, 0.0f, 1.0f); }
