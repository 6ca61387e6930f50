#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A dynamic value: what scene files, scenarios and bindings hand to the type tables.
// Null, boolean, number, string, list, or map (keys kept in file order).
class Value {
public:
    using List = std::vector<Value>;
    struct Map {
        std::vector<std::string> keys;
        std::vector<Value> values;
        bool operator==(const Map&) const = default;
    };

    Value() = default;
    Value(bool b) : data(b) {}
    Value(int n) : data(static_cast<double>(n)) {}
    Value(long n) : data(static_cast<double>(n)) {}
    Value(float n) : data(static_cast<double>(n)) {}
    Value(double n) : data(n) {}
    Value(const char* s) : data(std::string(s)) {}
    Value(std::string s) : data(std::move(s)) {}
    Value(List list) : data(std::move(list)) {}
    Value(Map map) : data(std::move(map)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(data); }
    bool IsBool() const { return std::holds_alternative<bool>(data); }
    bool IsNumber() const { return std::holds_alternative<double>(data); }
    bool IsString() const { return std::holds_alternative<std::string>(data); }
    bool IsList() const { return std::holds_alternative<List>(data); }
    bool IsMap() const { return std::holds_alternative<Map>(data); }

    bool AsBool() const { return std::get<bool>(data); }
    double AsNumber() const { return std::get<double>(data); }
    const std::string& AsString() const { return std::get<std::string>(data); }
    const List& AsList() const { return std::get<List>(data); }
    List& AsList() { return std::get<List>(data); }
    const Map& AsMap() const { return std::get<Map>(data); }

    // The member `key` of a map, or nullptr.
    const Value* Find(std::string_view key) const;
    // What kind of value this is, for messages ("number", "string", ...).
    const char* KindName() const;
    // JSON text of the value (strings quoted).
    std::string ToText() const;

    // Reads a scenario literal: JSON (number, "string", true, [1, 2], {...}) or a
    // bare word, which is taken as a string. False when the text is malformed (or
    // nested too deeply), with `error` saying which.
    static bool Parse(std::string_view text, Value& out);
    static bool Parse(std::string_view text, Value& out, std::string& error);

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, bool, double, std::string, List, Map> data;
};
