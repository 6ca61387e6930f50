#include "JsonValue.h"

Value FromJson(const nlohmann::ordered_json& json) {
    switch (json.type()) {
        case nlohmann::ordered_json::value_t::boolean: return Value(json.get<bool>());
        case nlohmann::ordered_json::value_t::number_integer:
        case nlohmann::ordered_json::value_t::number_unsigned:
        case nlohmann::ordered_json::value_t::number_float: return Value(json.get<double>());
        case nlohmann::ordered_json::value_t::string: return Value(json.get<std::string>());
        case nlohmann::ordered_json::value_t::array: {
            Value::List list;
            for (auto& item : json) list.push_back(FromJson(item));
            return Value(std::move(list));
        }
        case nlohmann::ordered_json::value_t::object: {
            Value::Map map;
            for (auto& [key, item] : json.items()) {
                map.keys.push_back(key);
                map.values.push_back(FromJson(item));
            }
            return Value(std::move(map));
        }
        default: return Value();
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
        for (size_t i = 0; i < map.keys.size(); ++i) json[map.keys[i]] = ToJson(map.values[i]);
        return json;
    }
    return nullptr;
}
