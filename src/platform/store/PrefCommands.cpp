// Scenario commands on the store:
//   pref set KEY VALUE              an integer, or a "quoted" string
//   pref expect KEY INT             the integer read with default 0
//   pref expect-string KEY "TEXT"   the string read with default ""
#include "PlayerPrefs.h"
#include "scenario/ScenarioCommands.h"

#include <charconv>

namespace {

using Args = std::vector<std::string>;
using Kind = PrefStore::Entry::Kind;
using ScenarioCommands::Unquote;

constexpr const char* usage = "usage: pref set KEY VALUE | pref expect KEY INT | pref expect-string KEY \"TEXT\"";

// The size check keeps a lone quote character from counting as both the opening and the closing
// one.
bool IsQuoted(const std::string& word) { return word.size() >= 2 && word.front() == '"' && word.back() == '"'; }

// The whole word must be a number: `12x` stops at the x and is refused, and 2147483648 is out of
// range. A leading '+' is refused too.
bool ParseInt(const std::string& word, int32_t& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

std::string Describe(const PrefStore::Entry& entry) {
    switch (entry.kind) {
        case Kind::Missing:
            return "nothing stored";
        case Kind::Int:
            return std::to_string(entry.integer);
        case Kind::String:
            return "string \"" + entry.text + "\"";
        case Kind::Other:
            break;
    }
    return "a value of another type";
}

// The form of the word picks the stored type: `5` is saved as an integer, `"5"` as a string.
ScenarioResult Set(Engine& engine, const std::string& key, const std::string& word) {
    int32_t number = 0;
    bool stored = false;
    if (IsQuoted(word)) {
        stored = PlayerPrefs::SetString(engine, key, Unquote(word));
    } else if (ParseInt(word, number)) {
        stored = PlayerPrefs::SetInt(engine, key, number);
    } else {
        return ScenarioResult::Bad("pref set " + key + ": " + word +
                                   " is neither a 32-bit integer nor a quoted string");
    }
    // Reported as bad input, not as a failed expectation, so the run ends with exit code 2.
    if (!stored) return ScenarioResult::Bad("pref set " + key + ": the store refused the write (see the log)");
    return ScenarioResult::Ok();
}

ScenarioResult ExpectInt(Engine& engine, const std::string& key, const std::string& word) {
    int32_t expected = 0;
    if (!ParseInt(word, expected))
        return ScenarioResult::Bad("pref expect " + key + ": " + word + " is no 32-bit integer");
    // `Lookup` instead of `GetInt`: the default would make a key holding a string look like 0, and
    // here the kind must be seen.
    const PrefStore::Entry entry = PlayerPrefs::Lookup(engine, key);
    // A missing key counts as 0. With nothing stored, `pref expect gold 0` holds, while `pref
    // expect gold 5` fails with "expected gold 5, got nothing stored".
    const bool held =
        entry.kind == Kind::Int ? entry.integer == expected : entry.kind == Kind::Missing && expected == 0;
    if (held) return ScenarioResult::Ok();
    return ScenarioResult::Failed(key + " " + word, Describe(entry));
}

ScenarioResult ExpectString(Engine& engine, const std::string& key, const std::string& word) {
    if (!IsQuoted(word)) return ScenarioResult::Bad("pref expect-string " + key + ": the text must be \"quoted\"");
    // Escapes are decoded before comparing, so \n in the scenario matches a stored line feed; the
    // failure message shows the word as written.
    const std::string expected = Unquote(word);
    const PrefStore::Entry entry = PlayerPrefs::Lookup(engine, key);
    // A missing key matches the empty text, but a stored integer 5 does not match "5".
    const bool held =
        entry.kind == Kind::String ? entry.text == expected : entry.kind == Kind::Missing && expected.empty();
    if (held) return ScenarioResult::Ok();
    return ScenarioResult::Failed(key + " " + word, Describe(entry));
}

ScenarioResult Pref(const Args& args, ScenarioContext& context) {
    if (args.size() != 3) return ScenarioResult::Bad(usage);
    // The key is unquoted here, so it may hold spaces; the value is passed on raw because its
    // quotes still decide its type.
    const std::string key = Unquote(args[1]);
    if (args[0] == "set") return Set(context.engine, key, args[2]);
    if (args[0] == "expect") return ExpectInt(context.engine, key, args[2]);
    if (args[0] == "expect-string") return ExpectString(context.engine, key, args[2]);
    return ScenarioResult::Bad(usage);
}

// The flag exists for its initializer, which registers the command at start-up without a call from
// elsewhere.
const bool registered = [] {
    ScenarioCommands::Register("pref", Pref);
    return true;
}();

}  // namespace
