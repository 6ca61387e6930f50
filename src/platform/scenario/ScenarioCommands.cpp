/*
 * Keeps one table of handlers, keyed by a command's first word, and cuts scenario lines into
 * words. `Split` leaves quotes and escapes in place, so a handler can tell "5" from 5 and calls
 * `Unquote` on the words it wants decoded.
 */
#include "ScenarioCommands.h"

#include "engine/Engine.h"

#include <map>

GameObject* ScenarioContext::FindObject(std::string_view path) const { return engine.FindByPath(path); }

void ScenarioContext::RunFrames(int count) {
    const float seconds = static_cast<float>(1.0 / fps);
    // Set on each call, so a changed `fps` takes effect; the step is captured by value because the
    // source may outlive this call.
    engine.frameSource = [seconds] { return seconds; };
    engine.RunFrames(count);
}

namespace ScenarioCommands {
namespace {
std::map<std::string, Handler, std::less<>>& Handlers() {
    // Built on first use, so registrations made during static initialization find it ready in
    // whatever order files initialize.
    static std::map<std::string, Handler, std::less<>> handlers;
    return handlers;
}
}  // namespace

// A later registration under the same word replaces the earlier one.
void Register(std::string command, Handler handler) { Handlers()[std::move(command)] = std::move(handler); }

const Handler* Find(std::string_view command) {
    auto& handlers = Handlers();
    auto it = handlers.find(command);
    return it == handlers.end() ? nullptr : &it->second;
}

bool Split(std::string_view line, std::vector<std::string>& words) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::string word;
        bool inQuotes = false;
        int depth = 0;  // inside [ ] or { }: a JSON list or object stays one word
        while (i < line.size() && (inQuotes || depth > 0 || (line[i] != ' ' && line[i] != '\t'))) {
            if (line[i] == '"') inQuotes = !inQuotes;
            if (!inQuotes && (line[i] == '[' || line[i] == '{')) ++depth;
            if (!inQuotes && (line[i] == ']' || line[i] == '}')) --depth;
            // Copies the backslash and leaves the next character to the line below, so \" never
            // reaches the quote toggle.
            if (line[i] == '\\' && inQuotes && i + 1 < line.size()) word += line[i++];
            word += line[i++];
        }
        if (inQuotes) return false;
        words.push_back(std::move(word));
    }
    return true;
}

std::string Unquote(std::string_view word) {
    if (word.size() < 2 || word.front() != '"' || word.back() != '"') return std::string(word);
    std::string text;
    for (size_t i = 1; i + 1 < word.size(); ++i) {
        // The bound keeps the closing quote from being taken as escaped: in "a\" the backslash is
        // plain text.
        if (word[i] == '\\' && i + 2 < word.size()) {
            const char next = word[++i];
            // Any other backslash stays as written.
            if (next == 'n')
                text += '\n';
            else if (next == 't')
                text += '\t';
            else if (next == '"' || next == '\\')
                text += next;
            else
                text += std::string{'\\', next};
            continue;
        }
        text += word[i];
    }
    return text;
}

}  // namespace ScenarioCommands
