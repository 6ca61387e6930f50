#pragma once
#include <string>
#include <vector>

// Loads every scene of the build list and every template file under a content
// folder, and lists every problem found ("FILE: OBJECT-PATH: FIELD: message").
class ContentValidator {
public:
    std::vector<std::string> Check(const std::string& contentDir);
};
