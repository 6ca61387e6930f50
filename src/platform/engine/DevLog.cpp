/*
 * Keeps each message in memory and passes it, stamped with game time and frame, to whichever sinks
 * are attached. One State, built on first use, holds the lines, the logger, the clock pointer and
 * the first file error. The logger starts without sinks, so nothing is printed until SetConsole or
 * SetFile adds one.
 */
#include "DevLog.h"

#include "Clock.h"
#include "RegularFile.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace DevLog {
namespace {

// The log file: a regular file opened without blocking, each line written through at
// once; the first failed write is kept for the run to report.
class FileSink : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    // `failure` is a reference into State, so the error can still be read after the sink has been
    // handed to the logger.
    explicit FileSink(RegularFile file, std::string& failure) : file(std::move(file)), failure(failure) {}

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        std::string error;
        // Later failures do not overwrite the first, which is the one nearest the cause.
        if (!file.Write(std::string_view(line.data(), line.size()), error) && failure.empty()) failure = error;
    }
    void flush_() override {}

private:
    RegularFile file;
    std::string& failure;
};

struct State {
    std::vector<std::string> lines;
    std::shared_ptr<spdlog::logger> logger;
    spdlog::sink_ptr console;
    bool consoleOn = false;
    const Clock* stamp = nullptr;
    std::string fileFailure;

    State() {
        console = std::make_shared<spdlog::sinks::stdout_sink_st>();
        // Message text only, since Write builds the prefix itself.
        console->set_pattern("%v");
        logger = std::make_shared<spdlog::logger>("tanker");
        logger->set_level(spdlog::level::trace);
        logger->flush_on(spdlog::level::trace);
    }
};

State& Get() {
    static State state;
    return state;
}

void Write(spdlog::level::level_enum level, std::string_view message) {
    State& s = Get();
    s.lines.emplace_back(message);
    // The line is already in memory, so with no sink the formatting is skipped.
    if (s.logger->sinks().empty()) return;
    // Game time in front: scenarios and readers line the log up with the clock.
    double t = 0.0;
    long frame = 0;
    if (s.stamp) {
        t = s.stamp->time;
        frame = s.stamp->frameCount;
    }
    // At 12.5 s in frame 750, an info message "hi" reads "[   12.500 #750   ] info  hi". The
    // message is passed as an argument, so braces in it are not taken as placeholders.
    s.logger->log(level, "[{:9.3f} #{:<6}] {:<5} {}", t, frame, spdlog::level::to_string_view(level), message);
}

}  // namespace

void Info(std::string_view message) { Write(spdlog::level::info, message); }
void Warn(std::string_view message) { Write(spdlog::level::warn, message); }
void Error(std::string_view message) { Write(spdlog::level::err, message); }

void SetConsole(bool enabled) {
    State& s = Get();
    // Without this check, enabling twice would attach the console sink twice and print each line
    // double.
    if (enabled == s.consoleOn) return;
    s.consoleOn = enabled;
    auto& sinks = s.logger->sinks();
    if (enabled) {
        sinks.push_back(s.console);
    } else {
        std::erase(sinks, s.console);
    }
}

bool SetFile(const std::string& path, std::string& error) {
    RegularFile file;
    // The file is opened before the logger is touched, so a failure leaves the output unchanged.
    if (!file.Open(path, RegularFile::Mode::Create, false, error)) return false;
    State& s = Get();
    auto sink = std::make_shared<FileSink>(std::move(file), s.fileFailure);
    sink->set_pattern("%v");
    s.logger->sinks().push_back(std::move(sink));
    return true;
}

void StampWith(const Clock* clock) { Get().stamp = clock; }

void ForgetClock(const Clock& clock) {
    // Clears the stamp only if it is this clock, so one engine going away does not take another's;
    // left in place, the pointer would dangle.
    if (Get().stamp == &clock) Get().stamp = nullptr;
}
const std::string& FileFailure() { return Get().fileFailure; }

const std::vector<std::string>& Lines() { return Get().lines; }

long CountLines(std::string_view part) {
    long count = 0;
    // Counts messages, not occurrences: one that holds `part` twice adds 1.
    for (const auto& line : Get().lines) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
}
void ClearLines() { Get().lines.clear(); }

}  // namespace DevLog
