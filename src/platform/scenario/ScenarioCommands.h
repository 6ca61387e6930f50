#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Engine;
class GameObject;

// The outcome of one scenario command.
struct ScenarioResult {
    enum class Kind {
        Ok,
        Failed,
        BadInput
    };
    Kind kind = Kind::Ok;
    std::string message;  // Failed: "expected X, got Y"; BadInput: what is wrong

    static ScenarioResult Ok() { return {}; }
    static ScenarioResult Failed(std::string expected, std::string actual) {
        return {Kind::Failed, "expected " + expected + ", got " + actual};
    }
    static ScenarioResult Bad(std::string message) { return {Kind::BadInput, std::move(message)}; }
};

// What a command handler may use while a scenario runs.
class ScenarioContext {
public:
    explicit ScenarioContext(Engine& engine) : engine(engine) {}
    Engine& engine;
    double fps = 60.0;     // fixed frames of 1/fps s; `fps` changes it
    size_t logCursor = 0;  // `log-expect` searches the log from here

    // An object by absolute path: the current scene first, then the surviving objects.
    GameObject* FindObject(std::string_view path) const;
    // Runs `count` fixed frames of 1/fps s.
    void RunFrames(int count);
};

// Scenario commands, one a line. Services add theirs by registering a handler under
// the command's first word (see ScenarioRunner for the built-in ones). `args` are
// the words after it; quoted words keep their quotes (see `Unquote`).
namespace ScenarioCommands {

using Handler = std::function<ScenarioResult(const std::vector<std::string>& args, ScenarioContext& context)>;

void Register(std::string command, Handler handler);
const Handler* Find(std::string_view command);

// Splits a line into words; "double quoted" words and [JSON lists] may hold spaces;
// quoted words keep their quotes.
// False when a quote is left open.
bool Split(std::string_view line, std::vector<std::string>& words);
// The text of a word without its surrounding quotes; inside them \n is a line feed,
// \t a tab, \" a quote and \\ a backslash.
std::string Unquote(std::string_view word);

}  // namespace ScenarioCommands
