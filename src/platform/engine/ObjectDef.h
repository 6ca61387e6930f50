#pragma once
#include "Value.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

// The parsed form of a scene file's object (also a template): what to create, not
// yet created. Field values stay Values until the builder resolves them.
struct ComponentDef {
    std::string type;
    std::vector<std::pair<std::string, Value>> fields;
};

struct ObjectDef {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler degrees
    glm::vec3 scale{1.0f};
    std::vector<ComponentDef> components;
    std::vector<ObjectDef> children;
};

struct SceneDef {
    std::string name;
    std::vector<ObjectDef> objects;
    std::map<std::string, std::shared_ptr<const ObjectDef>> templates;
};
