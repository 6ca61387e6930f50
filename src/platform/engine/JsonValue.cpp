/*
 * Converts between JSON text, nlohmann's tree and Value. Parsing first measures the nesting on the
 * raw text, then builds the tree without exceptions, and only when that fails runs the parser
 * again with a handler that records the message. FromJson calls itself once per level, so it
 * relies on the depth limit that parsing enforces to bound its stack use.
 */
#include "JsonValue.h"

#include <algorithm>

namespace {
// The deepest nesting of [ and { outside strings; stops counting past `limit`.
int Nesting(std::string_view text, int limit) {
    // Brackets inside strings do not count, so [["[["]] gives 2. The loop ends as soon as the
    // limit is passed, so the result is at most limit + 1. A stray closing bracket can take
    // `depth` below zero, which does no harm: the parser refuses the text at that bracket.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the character after a backslash, so an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Keeps the parser's first error instead of throwing it.
struct ErrorCatcher : nlohmann::json_sax<nlohmann::ordered_json> {
    std::string message;
    // Returning true tells the parser to go on; the values themselves are dropped, as only the
    // error matters here.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        message = e.what();
        return false;
    }
};

// Where and why `text` is no JSON: "at line 2, column 7: syntax error while parsing
// value - invalid literal", without the bytes last read (which may be anything).
std::string SyntaxError(std::string_view text) {
    ErrorCatcher catcher;
    nlohmann::ordered_json::sax_parse(text, &catcher);
    std::string_view message = catcher.message;
    // Cuts the 12 characters of "parse error " and the exception's id before them. A message
    // without that text, such as the one for a number out of range, keeps its start.
    if (const size_t at = message.find("parse error "); at != std::string_view::npos) message.remove_prefix(at + 12);
    if (const size_t last = message.find("; last read"); last != std::string_view::npos) {
        message = message.substr(0, last);
    }
    // Copied into a string because the view points into `catcher`, which is gone after the return.
    return message.empty() ? "malformed" : std::string(message);
}
}  // namespace

// Exactly 100 levels pass and 101 are refused; that refusal leaves `out` untouched.
bool ParseJson(std::string_view text, nlohmann::ordered_json& out, std::string& error) {
    // Checked on the text first: the parser would build the whole deep value before we saw it.
    if (Nesting(text, maxJsonDepth) > maxJsonDepth) {
        error = "nested deeper than " + std::to_string(maxJsonDepth) + " levels";
        return false;
    }
    // With exceptions off, a failure comes back as a discarded value that carries no reason, hence
    // the second pass in SyntaxError.
    out = nlohmann::ordered_json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        error = "not JSON (" + SyntaxError(text) + ")";
        return false;
    }
    return true;
}

Value FromJson(const nlohmann::ordered_json& json) {
    switch (json.type()) {
        case nlohmann::ordered_json::value_t::boolean:
            return Value(json.get<bool>());
        case nlohmann::ordered_json::value_t::number_integer:
        case nlohmann::ordered_json::value_t::number_unsigned:
        case nlohmann::ordered_json::value_t::number_float:
            // Integers become doubles too, so those beyond 2^53 may be rounded: 9007199254740993
            // is read as 9007199254740992.
            return Value(json.get<double>());
        case nlohmann::ordered_json::value_t::string:
            return Value(json.get<std::string>());
        case nlohmann::ordered_json::value_t::array: {
            Value::List list;
            for (auto& item : json) list.push_back(FromJson(item));
            return Value(std::move(list));
        }
        case nlohmann::ordered_json::value_t::object: {
            Value::Map map;
            for (auto& [key, item] : json.items()) {
                // `keys` and `values` run in parallel: index i in both is one member, in the order
                // the JSON object holds them.
                map.keys.push_back(key);
                map.values.push_back(FromJson(item));
            }
            return Value(std::move(map));
        }
        default:
            // JSON null ends up here.
            return Value();
    }
}

nlohmann::ordered_json ToJson(const Value& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsNumber()) return value.AsNumber();
    if (value.IsString()) return value.AsString();
    if (value.IsList()) {
        auto json = nlohmann::ordered_json::array();
        for (auto& item : value.AsList()) json.push_back(ToJson(item));
        return json;
    }
    if (value.IsMap()) {
        auto json = nlohmann::ordered_json::object();
        const auto& map = value.AsMap();
        // A key that occurs twice keeps its first place and takes the last value.
        for (size_t i = 0; i < map.keys.size(); ++i) json[map.keys[i]] = ToJson(map.values[i]);
        return json;
    }
    return nullptr;
}
