#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

#include <string>
#include <vector>

// A rich text whose links can be clicked. Links are written in the text as
// <link="privacy">Privacy Policy</link> (quotes optional). A click on one raises
// `linkClicked` with the link's id; subscribers add themselves with
// `linkClicked.Add(*this, handler)`. Scene form: { "type": "LinkText", "text": "..." }.
class LinkText : public Component {
public:
    std::string text;
    Event<std::string> linkClicked;

    // The ids of the links in `text`, in order.
    std::vector<std::string> LinkIds() const;
    bool HasLink(const std::string& id) const;
    // The text as shown: the link tags taken out.
    std::string VisibleText() const;
    // The id of the link that shows the character at `index` of the visible text;
    // empty when that character is no link's.
    std::string LinkAt(size_t index) const;

    // A click on link `id` now: raises `linkClicked` when the text has that link and
    // the component is enabled and active; returns whether it did.
    bool ClickLink(const std::string& id);
    // Queues that click for the engine's input/UI phase.
    void PressLink(const std::string& id);
};
