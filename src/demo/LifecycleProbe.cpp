/*
 * Logs a line for each lifecycle hook, prefixed with the label, and caps the per-frame one.
 */
#include "LifecycleProbe.h"

#include "engine/DevLog.h"
#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<LifecycleProbe>("LifecycleProbe")
                       .Field("label", &LifecycleProbe::label)
                       .Field("updatesToLog", &LifecycleProbe::updatesToLog);
}

void LifecycleProbe::Awake() { DevLog::Info("{}: Awake", label); }
void LifecycleProbe::OnEnable() { DevLog::Info("{}: OnEnable", label); }
void LifecycleProbe::Start() { DevLog::Info("{}: Start", label); }
void LifecycleProbe::Update() {
    // The count rises after the comparison but before it is printed, so with updatesToLog at 2 the
    // log shows Update 1 and Update 2.
    if (updates++ < updatesToLog) DevLog::Info("{}: Update {}", label, updates);
}
void LifecycleProbe::OnDisable() { DevLog::Info("{}: OnDisable", label); }
void LifecycleProbe::OnDestroy() { DevLog::Info("{}: OnDestroy", label); }
