/*
 * Looks up map members, names kinds and converts dynamic values to and from text. Parse sorts its
 * text into bare words, kept as strings, and JSON, which the shared JSON helpers read. ToText
 * writes numbers, lists and maps itself and leaves the other kinds to the JSON writer; it
 * recurses, so nested numbers get the same short form as top-level ones.
 */
#include "Value.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "JsonValue.h"

// When a key repeats, the first one wins. The pointer refers into this value and lives no longer
// than it.
const Value* Value::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    const Map& map = AsMap();
    for (size_t i = 0; i < map.keys.size(); ++i) {
        if (map.keys[i] == key) return &map.values[i];
    }
    return nullptr;
}

const char* Value::KindName() const {
    // The case numbers are positions in the variant `data` and must change with its order.
    switch (data.index()) {
        case 0:
            return "null";
        case 1:
            return "boolean";
        case 2:
            return "number";
        case 3:
            return "string";
        case 4:
            return "list";
        default:
            return "object";
    }
}

std::string Value::ToText() const {
    if (IsNumber()) {
        const double n = AsNumber();
        // Whole numbers read as integers: "3", not "3.0".
        if (n == std::floor(n) && std::abs(n) < 1e15) return fmt::format("{}", static_cast<long long>(n));
        // Float fields widen to doubles like 0.899999976: print them as the float they are.
        if (static_cast<double>(static_cast<float>(n)) == n) return fmt::format("{}", static_cast<float>(n));
        return fmt::format("{}", n);
    }
    if (IsList()) {
        std::string text = "[";
        for (size_t i = 0; i < AsList().size(); ++i) text += (i ? ", " : "") + AsList()[i].ToText();
        return text + "]";
    }
    if (IsMap()) {
        std::string text = "{";
        const Map& map = AsMap();
        for (size_t i = 0; i < map.keys.size(); ++i) {
            // The key is wrapped in a Value so that it comes out quoted and escaped.
            text += (i ? ", " : "") + Value(map.keys[i]).ToText() + ": " + map.values[i].ToText();
        }
        return text + "}";
    }
    // Text that is not UTF-8 (a stored value, a file name) is shown with U+FFFD, never thrown over.
    return ToJson(*this).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool Value::Parse(std::string_view text, Value& out) {
    std::string error;
    return Parse(text, out, error);
}

bool Value::Parse(std::string_view text, Value& out, std::string& error) {
    error = "malformed value";
    if (text.empty()) return false;
    const char first = text.front();
    // The first character decides, but keywords must match whole: `trueish` is a string, while
    // `-abc` has to be JSON and fails.
    const bool looksJson = first == '"' || first == '[' || first == '{' || first == '-' ||
                           (first >= '0' && first <= '9') || text == "true" || text == "false" || text == "null";
    if (!looksJson) {
        out = Value(std::string(text));
        return true;
    }
    nlohmann::ordered_json json;
    if (!ParseJson(text, json, error)) {
        if (error.starts_with("not JSON")) error = "malformed value";
        return false;
    }
    error.clear();
    out = FromJson(json);
    return true;
}
