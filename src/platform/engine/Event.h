#pragma once
#include "Object.h"

#include <functional>
#include <memory>
#include <vector>

// A class-wide event: an ordered list of subscribers. Invoking it walks the list as
// it was when the invocation began: a subscriber added during an invocation is
// called from the next one, one removed during it is still called this time.
// A subscriber whose owner has been destroyed is skipped and dropped.
template <class... Args>
class Event {
public:
    // Adds `handler` on behalf of `owner` (the key `Remove` takes).
    void Add(const Object& owner, std::function<void(Args...)> handler) {
        subscribers.push_back({&owner, owner.LifeToken(), std::move(handler)});
    }
    // Removes the most recent subscription of `owner`, if any.
    void Remove(const Object& owner) {
        for (auto it = subscribers.rbegin(); it != subscribers.rend(); ++it) {
            if (it->owner == &owner) {
                subscribers.erase(std::next(it).base());
                return;
            }
        }
    }
    void Clear() { subscribers.clear(); }

    size_t Count() const { return subscribers.size(); }
    bool Empty() const { return subscribers.empty(); }

    void Invoke(Args... args) {
        std::erase_if(subscribers, [](const Subscriber& s) { return s.alive.expired(); });
        const auto snapshot = subscribers;
        for (const Subscriber& s : snapshot) {
            if (!s.alive.expired()) s.handler(args...);
        }
    }

private:
    struct Subscriber {
        const Object* owner;
        std::weak_ptr<void> alive;
        std::function<void(Args...)> handler;
    };
    std::vector<Subscriber> subscribers;
};
