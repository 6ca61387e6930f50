/*
 * Holds the journal that recorders share and registers Recorder as TestRecorder.
 */
#include "Recorder.h"

#include "engine/TypeTable.h"

Journal& SharedJournal() {
    static Journal journal;
    return journal;
}

namespace {
const auto recorderTable = TypeTable<Recorder>("TestRecorder").Field("label", &Recorder::label);
}
