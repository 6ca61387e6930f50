#pragma once
#include "ObjectDef.h"

#include <string>
#include <vector>

// Reads scene and template files (JSON, through JsonFile) into definitions. Every
// structural problem is reported in JsonFile's form, "FILE: OBJECT-PATH: FIELD: message";
// the result is usable only when no error was added.
namespace SceneFile {

// Scene, template, scenario and settings texts are at most this long.
constexpr size_t maxTextBytes = size_t{16} << 20;

// Reads a whole text file: a regular file of at most maxTextBytes. False with
// `error` ("PATH: cannot be read", "...: not a regular file", "...: larger than 16 MB").
bool ReadText(const std::string& path, std::string& text, std::string& error);
SceneDef ParseScene(const std::string& file, const std::string& text, std::vector<std::string>& errors);
// A standalone template file: one object.
ObjectDef ParseTemplate(const std::string& file, const std::string& text, std::vector<std::string>& errors);

}  // namespace SceneFile
