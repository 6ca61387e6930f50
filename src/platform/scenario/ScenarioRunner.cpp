/*
 * Runs scenario text against one engine, line by line: each line is checked as UTF-8, stripped of
 * its comment, split into words and passed to the handler found under its first word. A single
 * context serves the whole run, so a frame rate or log position set by one command holds for the
 * later ones. The first outcome other than Ok ends the run, with its message both kept and printed
 * to stderr.
 */
#include "ScenarioRunner.h"

#include "ScenarioCommands.h"
#include "engine/Engine.h"
#include "engine/SceneFile.h"

#include <cstdint>
#include <iostream>
#include <sstream>

namespace {
// True when `text` is well-formed UTF-8: no stray continuation bytes, no overlong
// forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The leading bits give the sequence length; a stray continuation byte (10xxxxxx) matches
        // no case and gets 0.
        const int length = byte < 0x80           ? 1
                           : (byte >> 5) == 0x6  ? 2
                           : (byte >> 4) == 0xE  ? 3
                           : (byte >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) return false;
        // Keeps the payload bits of the lead byte. For E2 82 AC the mask is 0x0F, leaving 2; the
        // loop then makes 0x82 and finally 0x20AC.
        uint32_t code = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length: C0 80 decodes to 0, below the 0x80 that two bytes must reach, so it
        // is refused as overlong.
        constexpr uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += static_cast<size_t>(length);
    }
    return true;
}

// A '#' outside quotes starts a comment; inside them a backslash escapes the next character.
void StripComment(std::string& line) {
    bool inQuotes = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (inQuotes && line[i] == '\\') {
            ++i;
        } else if (line[i] == '"') {
            inQuotes = !inQuotes;
        } else if (line[i] == '#' && !inQuotes) {
            // No space is needed before the '#': `a 5#x` becomes `a 5`.
            line.resize(i);
            return;
        }
    }
}
}  // namespace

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
        // Counts blank and comment lines too, so messages give the line's place in the text.
        ++number;
        const std::string where = name + ":" + std::to_string(number) + ": ";
        // Values and messages are JSON-quoted text, which must be UTF-8.
        if (!IsUtf8(line)) {
            lastMessage = where + "not UTF-8 text";
            std::cerr << lastMessage << "\n";
            return badInput;
        }
        // Must come before `Split`, or a lone quote inside a comment would be reported as
        // unclosed.
        StripComment(line);
        std::vector<std::string> words;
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
