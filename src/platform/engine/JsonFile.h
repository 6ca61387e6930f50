#pragma once
#include "FieldTraits.h"
#include "Value.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class JsonObject;

// The one way the game reads a JSON file: scenes, templates, the build list, settings
// and assets. The text is read defensively (a regular file of at most
// SceneFile::maxTextBytes, nested at most maxJsonDepth deep) into a Value, and every
// problem with it is reported in one form:
//   "FILE: why"                the file cannot be read (missing, not a regular file,
//                              larger than the limit)
//   "FILE: WHERE: FIELD: why"  what it holds: WHERE is the path of the object the field
//                              belongs to ("/" for the file's top object, an object's
//                              path in scenes), FIELD the field's dotted name within it
//                              ("Save.Locked", "scenes[2].path", "TestProbe.count");
//                              "/: (file)" is the text as a whole (not JSON, nested too
//                              deeply, not an object).
// A caller uses what it read only when ok(): a file is refused whole, never half-read.
// JsonObjects point into the file they came from: keep it (unmoved) while they are used.
class JsonFile {
public:
    // The file at `path`, read and parsed.
    static JsonFile Read(const std::string& path);
    // `text` parsed, named `file` in messages (a file read already, a test's text).
    static JsonFile FromText(std::string file, std::string_view text);

    const std::string& file() const { return name; }
    // The parsed text; null when it could not be read or parsed.
    const Value& root() const { return top; }
    // The top value as an object; reports "/: (file): not a JSON object" (once) when it
    // is not one and the file was read.
    JsonObject Top();

    // No problem reported so far.
    bool ok() const { return problems.empty(); }
    // Every problem reported, in order.
    const std::vector<std::string>& Problems() const { return problems; }
    // What to show when one line is shown: the first problem, and "(and N more
    // problems)" when there are more; "" when there is none.
    std::string Summary() const;

    // Reports a problem with field `field` of the object at `where`.
    void Fail(std::string_view where, std::string_view field, std::string_view why);
    // The message of such a problem, for readers that keep their own list (the scene
    // builder, which resolves what the scene file held).
    static std::string Problem(std::string_view file, std::string_view where, std::string_view field,
                               std::string_view why);

private:
    explicit JsonFile(std::string file) : name(std::move(file)) {}
    void Parse(std::string_view text);

    std::string name;
    Value top;
    std::vector<std::string> problems;
    bool topChecked = false;
};

// An object in a JSON file, read field by field with the scene loader's field types,
// so that a value is accepted or refused as it would be in a scene, in the same words.
// Fields are named in messages by `prefix` + their key: a member object "Save" of the
// top object reads its fields as "Save.Locked". Problems go to the file. An object
// that does not exist (absent, or no object) reads nothing and reports nothing more:
// what made it so was reported already, or it was optional.
class JsonObject {
public:
    // `value` (null or not an object: this object holds nothing and Exists() is false)
    // named `where` and `prefix` in messages.
    JsonObject(JsonFile& file, const Value* value, std::string where = "/", std::string prefix = "");

    bool Exists() const { return value && value->IsMap(); }
    const Value::Map& Members() const;
    // Member `key`, or nullptr.
    const Value* Find(std::string_view key) const { return Exists() ? value->Find(key) : nullptr; }

    // Member `key` into `out`. An absent member leaves `out` as it is and counts as read;
    // one that does not fit leaves `out` as it is and is reported: false.
    template <class T>
    bool Read(std::string_view key, T& out) {
        const Value* member = Find(key);
        return !member || Take(key, *member, out);
    }
    // As Read, but an absent member is reported too ("missing").
    template <class T>
    bool Require(std::string_view key, T& out) {
        const Value* member = Find(key);
        if (!member) {
            if (Exists()) Fail(key, "missing");
            return false;
        }
        return Take(key, *member, out);
    }
    // False, reporting each member not among `known` ("unknown field").
    bool OnlyKnown(std::initializer_list<std::string_view> known);
    // Member `key` as an object (its fields named "key.FIELD"). A member that is there
    // but no object is reported as "expected `shape`"; either way the result holds nothing.
    JsonObject Object(std::string_view key, std::string_view shape = "a JSON object");
    // Member `key` as a list of objects (named "key[i].FIELD"); false, reporting it,
    // when the member is absent, not a list or holds anything but objects (described
    // as `shape`).
    bool Objects(std::string_view key, std::vector<JsonObject>& out, std::string_view shape = "a list of objects");

    // Reports a problem with field `field` of this object.
    void Fail(std::string_view field, std::string_view why);

private:
    template <class T>
    bool Take(std::string_view key, const Value& member, T& out) {
        T read = out;
        std::string why;
        if (!FieldTraits<T>::Read(member, read, ResolveContext(), why)) {
            Fail(key, why);
            return false;
        }
        out = std::move(read);
        return true;
    }

    JsonFile* file;
    const Value* value;
    std::string where, prefix;
};
