#pragma once
#include <string>
#include <vector>

class Engine;

// Loads every scene of the build list and every template file under a content
// folder on `engine` (whose content folder it sets), and lists every problem found
// ("FILE: OBJECT-PATH: FIELD: message").
class ContentValidator {
public:
    explicit ContentValidator(Engine& engine) : engine(engine) {}
    std::vector<std::string> Check(const std::string& contentDir);

private:
    Engine& engine;
};
