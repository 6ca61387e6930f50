#pragma once
// Conversion between nlohmann JSON and Value. Include only from .cpp files: the
// JSON header is heavy.
#include "Value.h"

#include <nlohmann/json.hpp>

Value FromJson(const nlohmann::ordered_json& json);
nlohmann::ordered_json ToJson(const Value& value);
