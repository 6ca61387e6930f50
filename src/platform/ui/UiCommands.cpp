// Scenario commands that act on UI elements as a player would.
//   click PATH          the Button at PATH calls its listeners at once. A button that
//                       is not clickable (inactive, disabled or not interactable) fails
//                       the scenario like an unmet expectation: the game is not in the
//                       state the scenario expected. No Button at PATH is bad input.
//   click PATH LINK     the link LINK of the LinkText at PATH is clicked at once.
//   slide PATH VALUE    drags the Slider at PATH to VALUE; like a drag in the window,
//                       the change arrives in the input/UI phase of the next frame.
#include "Button.h"
#include "LinkText.h"
#include "Slider.h"
#include "engine/GameObject.h"
#include "scenario/ScenarioCommands.h"

#include <charconv>

namespace {

using Args = std::vector<std::string>;
using ScenarioCommands::Unquote;

std::string Joined(const std::vector<std::string>& ids) {
    std::string all;
    for (auto& id : ids) all += (all.empty() ? "" : ", ") + ("\"" + id + "\"");
    return "[" + all + "]";
}

ScenarioResult ClickLink(LinkText& link, const std::string& path, const std::string& id) {
    if (!link.isActiveAndEnabled()) return ScenarioResult::Failed("link text " + path + " clickable", "inactive");
    if (!link.ClickLink(id)) return ScenarioResult::Failed("link \"" + id + "\" in " + path, Joined(link.LinkIds()));
    return ScenarioResult::Ok();
}

ScenarioResult Click(const Args& args, ScenarioContext& context) {
    if (args.empty() || args.size() > 2) return ScenarioResult::Bad("usage: click PATH [LINK]");
    const std::string path = args[0];
    GameObject* object = context.FindObject(path);
    if (!object) return ScenarioResult::Bad("no object at " + path);
    if (args.size() == 2) {
        auto* link = object->GetComponent<LinkText>();
        if (!link) return ScenarioResult::Bad("no LinkText on " + path);
        return ClickLink(*link, path, Unquote(args[1]));
    }
    auto* button = object->GetComponent<Button>();
    if (!button) return ScenarioResult::Bad("no Button on " + path);
    if (const std::string why = button->WhyNotClickable(); !why.empty()) {
        return ScenarioResult::Failed("button " + path + " clickable", why);
    }
    button->Click();
    return ScenarioResult::Ok();
}

ScenarioResult Slide(const Args& args, ScenarioContext& context) {
    float value = 0;
    if (args.size() != 2) return ScenarioResult::Bad("usage: slide PATH VALUE");
    auto [end, ec] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), value);
    if (ec != std::errc() || end != args[1].data() + args[1].size()) {
        return ScenarioResult::Bad("usage: slide PATH VALUE (a number)");
    }
    GameObject* object = context.FindObject(args[0]);
    if (!object) return ScenarioResult::Bad("no object at " + args[0]);
    auto* slider = object->GetComponent<Slider>();
    if (!slider) return ScenarioResult::Bad("no Slider on " + args[0]);
    if (!slider->isActiveAndEnabled()) return ScenarioResult::Failed("slider " + args[0] + " active", "inactive");
    slider->Drag(value);
    return ScenarioResult::Ok();
}

const bool registered = [] {
    ScenarioCommands::Register("click", Click);
    ScenarioCommands::Register("slide", Slide);
    return true;
}();

}  // namespace
