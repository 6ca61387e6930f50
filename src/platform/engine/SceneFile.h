#pragma once
#include "ObjectDef.h"

#include <string>
#include <vector>

// Reads scene and template files (JSON) into definitions. Every structural problem
// is reported as "FILE: OBJECT-PATH: FIELD: message"; the result is usable only
// when no error was added.
namespace SceneFile {

bool ReadText(const std::string& path, std::string& text, std::string& error);
SceneDef ParseScene(const std::string& file, const std::string& text, std::vector<std::string>& errors);
// A standalone template file: one object.
ObjectDef ParseTemplate(const std::string& file, const std::string& text, std::vector<std::string>& errors);

}  // namespace SceneFile
