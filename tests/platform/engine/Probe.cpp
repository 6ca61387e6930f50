/*
 * Registers the Probe component under the name TestProbe, so that scene files can set its fields
 * by the quoted names and reach Add and Reset as operations.
 */
#include "Probe.h"

#include "engine/TypeTable.h"

namespace {
// The name "explicit" is a C++ keyword and cannot name a member, so it maps to explicitRecorder.
const auto probeTable = TypeTable<Probe>("TestProbe")
                            .Field("count", &Probe::count)
                            .Field("speed", &Probe::speed)
                            .Field("title", &Probe::title)
                            .Field("flag", &Probe::flag)
                            .Field("offset", &Probe::offset)
                            .Field("target", &Probe::target)
                            .Field("recorder", &Probe::recorder)
                            .Field("explicit", &Probe::explicitRecorder)
                            .Field("list", &Probe::list)
                            .Field("spawn", &Probe::spawn)
                            .Field("onPress", &Probe::onPress)
                            .Reading("countAtAwake", &Probe::countAtAwake)
                            .Operation("Add", &Probe::Add)
                            .Operation("Reset", &Probe::Reset);
}
