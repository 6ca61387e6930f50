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

bool LinkText::ClickLink(const std::string& id) {
    if (!isActiveAndEnabled() || !HasLink(id)) return false;
    linkClicked.Invoke(id);
    return true;
}

void LinkText::PressLink(const std::string& id) {
    Ref<LinkText> self(this);
    Engine::Current().Post([self, id] {
        if (LinkText* link = self.Get()) link->ClickLink(id);
    });
}
