/*
 * Finds the links in a marked-up text and passes clicks on them to the listeners. The text is
 * scanned anew on each call, so nothing needs refreshing when it changes. LinkIds collects ids
 * from the opening tags alone, while WalkVisible pairs each shown character with the link around
 * it; both strip quotes the same way, so an id from LinkAt can be given to ClickLink.
 */
#include "LinkText.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"

#include <algorithm>

namespace {
const auto table =
    TypeTable<LinkText>("LinkText").Field("text", &LinkText::text).Operation("ClickLink", &LinkText::ClickLink);
}

std::vector<std::string> LinkText::LinkIds() const {
    std::vector<std::string> ids;
    const std::string open = "<link=";
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        size_t begin = at + open.size();
        const size_t close = text.find('>', begin);
        if (close == std::string::npos) break;
        std::string id = text.substr(begin, close - begin);
        // Strips one matching pair of quotes: "a" in quotes becomes a. The size test keeps a lone
        // quote from counting as both ends.
        if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front()) {
            id = id.substr(1, id.size() - 2);
        }
        ids.push_back(std::move(id));
    }
    return ids;
}

bool LinkText::HasLink(const std::string& id) const {
    const auto ids = LinkIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

namespace {
// Walks the text as shown: `shown(c, linkId)` for each visible character.
template <class F>
void WalkVisible(const std::string& text, F shown) {
    std::string link;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 6, "<link=") == 0) {
            const size_t close = text.find('>', i);
            // An opening tag without its '>' ends the walk, so nothing from there on is shown.
            if (close == std::string::npos) break;
            link = text.substr(i + 6, close - i - 6);
            if (link.size() >= 2 && (link.front() == '"' || link.front() == '\'') && link.back() == link.front()) {
                link = link.substr(1, link.size() - 2);
            }
            // The loop's ++i then steps past the '>'.
            i = close;
        } else if (text.compare(i, 7, "</link>") == 0) {
            link.clear();
            // Six here and one from ++i skip the seven characters of the closing tag.
            i += 6;
        } else {
            shown(text[i], link);
        }
    }
}
}  // namespace

std::string LinkText::VisibleText() const {
    std::string visible;
    WalkVisible(text, [&](char c, const std::string&) { visible += c; });
    return visible;
}

std::string LinkText::LinkAt(size_t index) const {
    std::string found;
    size_t at = 0;
    // In `a<link=x>bc</link>`, index 0 gives an empty string and 1 and 2 give x; an index past the
    // end also gives an empty string.
    WalkVisible(text, [&](char, const std::string& link) {
        if (at++ == index) found = link;
    });
    return found;
}

bool LinkText::ClickLink(const std::string& id) {
    if (!isActiveAndEnabled() || !HasLink(id)) return false;
    linkClicked.Invoke(id);
    return true;
}

void LinkText::PressLink(const std::string& id) {
    Ref<LinkText> self(this);
    engine().Post([self, id] {
        // ClickLink checks the id again on delivery, so a link gone from the text by then is not
        // clicked.
        if (LinkText* link = self.Get()) link->ClickLink(id);
    });
}
