#include "FuzzSetup.h"

#include "engine/DevLog.h"

#include <iostream>

void PrepareFuzzRun() {
    static const bool ready = [] {
        DevLog::SetConsole(false);
        // The scenario runner reports bad input on stderr; thousands of inputs a second
        // would drown the fuzzer's own report, which is written below the streams.
        std::cerr.rdbuf(nullptr);
        return true;
    }();
    (void)ready;
    DevLog::ClearLines();
}

std::string FuzzContentDir() { return TANKER_SOURCE_DIR "/content"; }
