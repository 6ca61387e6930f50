/*
 * Numbers types and remembers, for each component class, the answers to "is this a T?" in a table
 * indexed by those numbers.
 */
#include "ComponentClass.h"

#include <map>
#include <memory>
#include <typeindex>

int TypeKey::Next() {
    static int next = 0;
    return next++;
}

ComponentClass& ComponentClass::Of(const std::type_info& type) {
    static std::map<std::type_index, std::unique_ptr<ComponentClass>> classes;
    std::unique_ptr<ComponentClass>& slot = classes[type];
    if (!slot) slot = std::make_unique<ComponentClass>();
    return *slot;
}

bool ComponentClass::Learn(int key, bool answer) {
    // Keys skipped by the resize stay Unknown, so Is still works them out when first asked.
    if (static_cast<size_t>(key) >= verdicts.size()) verdicts.resize(static_cast<size_t>(key) + 1, Verdict::Unknown);
    verdicts[static_cast<size_t>(key)] = answer ? Verdict::Yes : Verdict::No;
    return answer;
}
