/*
 * Turns JSON text into a Value tree and hands out objects that read it, gathering problems in one
 * list. Parsing fills the tree, Top gives the first object, and nested objects carry a pointer
 * into that tree plus the name prefix for messages. A failed step yields an object that holds
 * nothing and stays silent, so one mistake is not reported again by what is read below it.
 */
#include "JsonFile.h"

#include "JsonValue.h"
#include "SceneFile.h"

#include <algorithm>

JsonFile JsonFile::Read(const std::string& path) {
    JsonFile json(path);
    std::string text, error;
    if (!SceneFile::ReadText(path, text, error)) {
        json.problems.push_back(std::move(error));
        json.topChecked = true;  // nothing was read: the one problem says why
        return json;
    }
    json.Parse(text);
    return json;
}

JsonFile JsonFile::FromText(std::string file, std::string_view text) {
    JsonFile json(std::move(file));
    json.Parse(text);
    return json;
}

void JsonFile::Parse(std::string_view text) {
    nlohmann::ordered_json parsed;
    std::string error;
    if (!ParseJson(text, parsed, error)) {
        Fail("/", "(file)", error);
        // The top value stays null here; marking it checked keeps Top from adding a second problem
        // for the same cause.
        topChecked = true;
        return;
    }
    top = FromJson(parsed);
}

JsonObject JsonFile::Top() {
    if (!topChecked && !top.IsMap()) Fail("/", "(file)", "not a JSON object");
    topChecked = true;
    return JsonObject(*this, &top);
}

// Three problems give the first one followed by " (and 2 more problems)".
std::string JsonFile::Summary() const {
    if (problems.empty()) return "";
    if (problems.size() == 1) return problems.front();
    return problems.front() + " (and " + std::to_string(problems.size() - 1) + " more problems)";
}

void JsonFile::Fail(std::string_view where, std::string_view field, std::string_view why) {
    problems.push_back(Problem(name, where, field, why));
}

// An empty `where` is written as "/": file "a.json", field "Save.Locked" and why "missing" give
// "a.json: /: Save.Locked: missing".
std::string JsonFile::Problem(std::string_view file, std::string_view where, std::string_view field,
                              std::string_view why) {
    std::string message(file);
    message.append(": ").append(where.empty() ? "/" : where).append(": ").append(field).append(": ").append(why);
    return message;
}

JsonObject::JsonObject(JsonFile& file, const Value* value, std::string where, std::string prefix)
    : file(&file), value(value), where(std::move(where)), prefix(std::move(prefix)) {}

// Returned by reference, so the empty map is static and outlives the call.
const Value::Map& JsonObject::Members() const {
    static const Value::Map none;
    return Exists() ? value->AsMap() : none;
}

bool JsonObject::OnlyKnown(std::initializer_list<std::string_view> known) {
    bool fits = true;
    // Goes on past the first unknown key, so one pass reports them all.
    for (const std::string& key : Members().keys) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            Fail(key, "unknown field");
            fits = false;
        }
    }
    return fits;
}

JsonObject JsonObject::Object(std::string_view key, std::string_view shape) {
    const Value* member = Find(key);
    if (member && !member->IsMap()) Fail(key, "expected " + std::string(shape));
    // A member of the wrong kind is handed on as it is, since Exists() checks the kind again. With
    // prefix "Save." and key "Audio" the result's prefix is "Save.Audio.".
    return JsonObject(*file, member, where, prefix + std::string(key) + ".");
}

bool JsonObject::Objects(std::string_view key, std::vector<JsonObject>& out, std::string_view shape) {
    const Value* member = Find(key);
    // An empty list fits, because all_of is true for no items, and leaves `out` empty. When the
    // member does not fit, `out` keeps what it had.
    const bool fits =
        member && member->IsList() &&
        std::all_of(member->AsList().begin(), member->AsList().end(), [](const Value& item) { return item.IsMap(); });
    if (!fits) {
        if (Exists()) Fail(key, "expected " + std::string(shape));
        return false;
    }
    out.clear();
    for (size_t i = 0; i < member->AsList().size(); ++i) {
        out.emplace_back(*file, &member->AsList()[i], where,
                         prefix + std::string(key) + "[" + std::to_string(i) + "].");
    }
    return true;
}

void JsonObject::Fail(std::string_view field, std::string_view why) {
    file->Fail(where, prefix + std::string(field), why);
}
