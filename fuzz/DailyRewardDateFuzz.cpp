// Any bytes as the daily reward's stored "FutureDate": read as a date-time or refused;
// a date-time that reads writes back to text that reads as the same moment.
#include "FuzzSetup.h"
#include "host/LocalClock.h"

#include <cmath>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PrepareFuzzRun();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    double moment = 0.0;
    if (!LocalClock::ParseIso(text, moment)) return 0;
    if (!std::isfinite(moment)) std::abort();  // a stored date that is no moment
    double again = 0.0;
    const std::string stored = LocalClock::ToIso(moment);
    if (!LocalClock::ParseIso(stored, again) || again != moment || LocalClock::ToIso(again) != stored) {
        std::abort();  // the date does not survive its own stored form
    }
    return 0;
}
