#include "ScenarioRunner.h"

#include "ScenarioCommands.h"
#include "engine/Engine.h"
#include "engine/SceneFile.h"

#include <iostream>
#include <sstream>

int ScenarioRunner::RunFile(const std::string& path) {
    std::string text, error;
    if (!SceneFile::ReadText(path, text, error)) {
        lastMessage = error;
        std::cerr << lastMessage << "\n";
        return badInput;
    }
    return RunText(path, text);
}

int ScenarioRunner::RunText(const std::string& name, const std::string& text) {
    ScenarioContext context(engine);
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // A '#' outside quotes starts a comment.
        bool inQuotes = false;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"') inQuotes = !inQuotes;
            if (line[i] == '#' && !inQuotes) {
                line.resize(i);
                break;
            }
        }
        std::vector<std::string> words;
        const std::string where = name + ":" + std::to_string(number) + ": ";
        if (!ScenarioCommands::Split(line, words)) {
            lastMessage = where + "unclosed quote";
            std::cerr << lastMessage << "\n";
            return badInput;
        }
        if (words.empty()) continue;
        const ScenarioCommands::Handler* handler = ScenarioCommands::Find(words.front());
        if (!handler) {
            lastMessage = where + "unknown command " + words.front();
            std::cerr << lastMessage << "\n";
            return badInput;
        }
        const std::vector<std::string> args(words.begin() + 1, words.end());
        ScenarioResult result = (*handler)(args, context);
        if (result.kind == ScenarioResult::Kind::Ok) continue;
        lastMessage = where + result.message;
        std::cerr << lastMessage << "\n";
        return result.kind == ScenarioResult::Kind::Failed ? failed : badInput;
    }
    return passed;
}
