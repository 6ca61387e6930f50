#pragma once
#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

class Clock;

// The developer log: diagnostics for developers and the lines scenarios check
// with `log-expect`. Every line is kept in memory for the scenario runner and
// written to standard output (and to a file when one is set).
namespace DevLog {

void Info(std::string_view message);
void Warn(std::string_view message);
void Error(std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Info(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Warn(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Error(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}

// Output: quiet keeps lines in memory only (unit tests); a file adds a copy there.
void SetConsole(bool enabled);
// The game time and frame written in front of each console and file line: those of
// `clock`, the clock of the engine that owns the output (the app's); none (zeros)
// until one is set. An engine going away takes its clock back (`ForgetClock`).
void StampWith(const Clock* clock);
void ForgetClock(const Clock& clock);
// The file is a regular one (created, or emptied), opened without blocking; false with
// `error` otherwise ("PATH: not a regular file").
bool SetFile(const std::string& path, std::string& error);
// The first write to the log file that failed (a full disk); empty while all went in.
const std::string& FileFailure();

// Every message logged so far, oldest first (the text only, without decoration).
const std::vector<std::string>& Lines();
// How many messages kept so far contain `part`.
long CountLines(std::string_view part);
void ClearLines();

}  // namespace DevLog
