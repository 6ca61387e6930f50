#pragma once
#include <string>
#include <string_view>
#include <vector>

class Engine;

// The analytics service: the game reports screen visits and button presses as events
// named by plain text. Each event is appended at once, as one JSON line
//   {"time":"2026-12-23T10:00:00.250","name":"MainMenu_Screen_Opened"}
// (local clock time, to the millisecond), to "analytics.jsonl" in the profile folder.
// Any name is accepted as it stands; a line that cannot be written is reported in the
// developer log and the game goes on. Each engine logs to its own profile folder. The
// file is never reached through a link and must be a regular one; a profile opened
// read-only gets no events.
class AnalyticsService {
public:
    static void LogEvent(Engine& engine, std::string_view name);

    // The file in `engine`'s profile folder the events go to.
    static std::string LogPath(Engine& engine);
    // The names of the events in `path`, oldest first; lines that are no event are
    // skipped. Empty when there is no such file.
    static std::vector<std::string> ReadNames(const std::string& path);

    static constexpr const char* fileName = "analytics.jsonl";
    static constexpr size_t maxReadBytes = size_t{64} << 20;
};
