#pragma once
#include <string>

class Engine;

// Runs a scenario file: one command a line, `#` starts a comment. Time advances
// only in `frames` and `wait`, in fixed frames of 1/60 s unless `fps` says otherwise.
// Exit codes: 0 every expectation held; 1 the first failed one, reported as
// "FILE:LINE: expected X, got Y"; 2 bad input (unknown command, bad path, unloadable scene).
class ScenarioRunner {
public:
    static constexpr int passed = 0;
    static constexpr int failed = 1;
    static constexpr int badInput = 2;

    explicit ScenarioRunner(Engine& engine) : engine(engine) {}

    int RunFile(const std::string& path);
    // Runs scenario text; `name` stands for the file in messages.
    int RunText(const std::string& name, const std::string& text);

    // The message of the last failure or bad input ("FILE:LINE: ...").
    const std::string& LastMessage() const { return lastMessage; }

private:
    Engine& engine;
    std::string lastMessage;
};
