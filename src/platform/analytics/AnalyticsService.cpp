#include "AnalyticsService.h"

#include "engine/DevLog.h"
#include "engine/Profile.h"
#include "engine/RegularFile.h"
#include "host/AppServices.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {
std::string TimeText(double localSeconds) {
    const double whole = std::floor(localSeconds);
    // Rounding down keeps the fraction from being negative: 12.25 gives 250 and the text ends in
    // ".250". The clamp keeps the field at three digits if the product rounds up to 1000.
    const int millis = std::clamp(static_cast<int>((localSeconds - whole) * 1000.0), 0, 999);
    return fmt::format("{}.{:03d}", LocalClock::ToIso(whole), millis);
}
}  // namespace

void AnalyticsService::LogEvent(Engine& engine, std::string_view name) {
    const nlohmann::ordered_json line = {{"time", TimeText(AppServices::Get(engine).clock.Now())}, {"name", name}};
    // A profile opened read-only keeps nothing new, events included.
    if (!Profile::Writable(engine)) return;
    const std::string path = LogPath(engine);
    // Never through a link (it would lead the events out of the profile) and never
    // into a FIFO or a device (it would block or swallow them).
    RegularFile out;
    std::string error;
    // A name that is no valid UTF-8 is written with replacement characters, not dropped.
    if (!out.Open(path, RegularFile::Mode::Append, true, error) ||
        !out.Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", error)) {
        DevLog::Error("Analytics: event \"{}\" could not be appended: {}", name, error);
    }
}

namespace {
const bool logOwned = [] {
    Profile::OwnFiles({AnalyticsService::fileName});
    return true;
}();
}  // namespace

std::string AnalyticsService::LogPath(Engine& engine) { return Profile::Folder(engine) + "/" + fileName; }

std::vector<std::string> AnalyticsService::ReadNames(const std::string& path) {
    std::vector<std::string> names;
    RegularFile file;
    std::string text, error;
    if (!file.Open(path, RegularFile::Mode::Read, true, error) || !file.ReadAll(text, maxReadBytes, error))
        return names;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.contains("name") && event["name"].is_string()) {
            names.push_back(event["name"].get<std::string>());
        }
    }
    return names;
}
