/*
 * Turns the laid-out UI into a JSON list of rectangles and flags, and reads window sizes from
 * text. Json drives the work: the walk hands it objects in drawing order, and the helpers cut each
 * rectangle to its scroll view, judge the flags and find the text scale. A portrait window then
 * overrides flags already gathered, so that step has to come after the walk and before the message
 * entry is added.
 */
#include "UiLayoutReport.h"

#include "Button.h"
#include "Canvas.h"
#include "Image.h"
#include "LinkText.h"
#include "ScrollView.h"
#include "Slider.h"
#include "Text.h"
#include "UILayout.h"
#include "UiWalk.h"
#include "engine/GameObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {
// The search starts at the object itself, so a canvas gets its own scale; with no canvas up to the
// root the scale is 1.
float CanvasScaleOf(const GameObject& object, glm::vec2 screen) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (const Canvas* canvas = o->GetComponent<Canvas>()) return UILayout::CanvasScale(*canvas, screen);
    }
    return 1.0f;
}

// What is drawn of a scroll view's content: the part inside the view.
ScreenRect Clipped(const GameObject& object, const ScreenRect& r, glm::vec2 screen) {
    // Starting at the parent keeps a scroll view from being cut by its own rectangle.
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        if (!o->GetComponent<ScrollView>()) continue;
        const auto view = UILayout::ScreenRectOf(*o, screen);
        if (!view) break;
        const float x0 = std::max(r.x, view->x), y0 = std::max(r.y, view->y);
        const float x1 = std::min(r.x + r.width, view->x + view->width),
                    y1 = std::min(r.y + r.height, view->y + view->height);
        // An element spanning x 10 to 110 in a view spanning 50 to 90 becomes x 50, width 40. One
        // wholly outside would get a negative size, so it is held at 0, which Json reads as not
        // shown.
        return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
    }
    return r;
}

bool Visible(const GameObject& object) {
    const Image* image = object.GetComponent<Image>();
    const Text* text = object.GetComponent<Text>();
    const Slider* slider = object.GetComponent<Slider>();
    return (image && image->enabled() && image->color.a > 0.01f) ||
           (text && text->isActiveAndEnabled() && !text->text.empty()) || (slider && slider->isActiveAndEnabled());
}

bool Interactive(const GameObject& object) {
    const Button* button = object.GetComponent<Button>();
    return (button && button->IsClickable()) || object.GetComponent<Slider>() || object.GetComponent<ScrollView>() ||
           object.GetComponent<LinkText>();
}
}  // namespace

std::string UiLayoutReport::Json(Engine& engine, glm::vec2 screenSize, const std::vector<Extra>& extra) {
    nlohmann::ordered_json elements = nlohmann::ordered_json::array();
    ForEachUiObject(engine, screenSize, [&](GameObject& object, const ScreenRect& laid) {
        const ScreenRect r = Clipped(object, laid, screenSize);
        const bool shown = r.width > 0.0f && r.height > 0.0f;
        // Position and size are rounded separately, so x 10.4 with width 10.4 is listed as 10 and
        // 10, although the right edge at 20.8 would round to 21.
        nlohmann::ordered_json e = {
            {"path", object.Path()},
            {"rect", {std::lround(r.x), std::lround(r.y), std::lround(r.width), std::lround(r.height)}},
            {"visible", shown && Visible(object)},
            {"interactive", shown && Interactive(object)}};
        if (const Text* text = object.GetComponent<Text>(); text && text->isActiveAndEnabled()) {
            e["textHeight"] = text->PixelHeight(CanvasScaleOf(object, screenSize));
        }
        elements.push_back(std::move(e));
    });
    const bool portrait = PortraitScreen::Shown(screenSize);
    if (portrait) {
        // The elements stay in the list with their rectangles; only their flags are cleared. The
        // extras, by contrast, are left out altogether.
        for (auto& e : elements) e["visible"] = e["interactive"] = false;
    }
    for (const Extra& x : portrait ? std::vector<Extra>{} : extra) {
        const ScreenRect& r = x.rect;
        elements.push_back({{"path", x.path},
                            {"rect", {std::lround(r.x), std::lround(r.y), std::lround(r.width), std::lround(r.height)}},
                            {"visible", true},
                            {"interactive", true}});
    }
    if (portrait) {
        const ScreenRect r = PortraitScreen::MessageRect(screenSize);
        elements.push_back({{"path", PortraitScreen::path},
                            {"rect", {std::lround(r.x), std::lround(r.y), std::lround(r.width), std::lround(r.height)}},
                            {"visible", true},
                            {"interactive", false},
                            {"textHeight", std::lround(PortraitScreen::TextPixels(screenSize))}});
    }
    nlohmann::ordered_json report;
    report["size"] = {int(screenSize.x), int(screenSize.y)};
    report["elements"] = std::move(elements);
    return report.dump();
}

bool UiLayoutReport::ParseSize(const std::string& text, glm::ivec2& size) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    // The number must use up its whole part: "1280x720x2" splits at the first x, and the leftover
    // "720x2" fails because parsing stops early. An empty part, zero or anything above 16384 fails
    // too.
    auto whole = [](std::string_view s, int& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size() && out > 0 && out <= 16384;
    };
    const std::string_view all(text);
    // The width may already be stored when the height fails, so `size` is meaningful only after
    // true.
    return whole(all.substr(0, x), size.x) && whole(all.substr(x + 1), size.y);
}
