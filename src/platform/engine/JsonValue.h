#pragma once
// Conversion between nlohmann JSON and Value. Include only from .cpp files: the
// JSON header is heavy. Files are read through JsonFile, which uses these.
#include "Value.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

// The deepest nesting of lists and objects a JSON text may have: far more than any
// scene needs, and shallow enough that reading, copying and printing a value never
// run out of stack.
constexpr int maxJsonDepth = 100;

// Parses JSON text; false with `error` set ("not JSON (at line 1, column 2: ...)",
// "nested deeper than 100 levels") when the text is malformed or too deeply nested.
bool ParseJson(std::string_view text, nlohmann::ordered_json& out, std::string& error);

// `json` as parsed by ParseJson, so no deeper than maxJsonDepth.
Value FromJson(const nlohmann::ordered_json& json);
nlohmann::ordered_json ToJson(const Value& value);
