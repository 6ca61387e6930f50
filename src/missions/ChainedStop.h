#pragma once
#include "LatchedStop.h"
#include "Stop.h"
#include "levels/Level_Instruction.h"

#include <cstdint>
#include <iterator>

// A stop whose scene speaks several lines and goes on after each of them (the
// dialogue chaining). While enabled it listens to the typer's line-finished event;
// each event starts `Self::lineEnds[dialogueIdex - 1]` (AssignWait1 for 1,
// AssignWait2 for 2, ...) and any other `dialogueIdex` does nothing. It starts at 0,
// so the lines of others before the stop's own scene do nothing; the step that says
// a line sets it to the number of the sequence that line's end starts. `Base` is
// `Stop`, or `LatchedStop` for a chained stop with the one-shot latch.
template <class Self, class Base = Stop>
class ChainedStop : public Base {
public:
    int32_t dialogueIdex = 0;  // which AssignWait the next line's end starts

    void OnEnable() override {
        Level_Instruction::typerHandler(this->engine()).Add(*this, [this] { CuttSceneIndex(); });
    }
    void OnDisable() override { Level_Instruction::typerHandler(this->engine()).Remove(*this); }

    // The typer's line-finished event.
    void CuttSceneIndex() {
        const auto& lineEnds = Self::lineEnds;
        if (dialogueIdex < 1 || dialogueIdex > static_cast<int32_t>(std::size(lineEnds))) return;
        const auto step = lineEnds[dialogueIdex - 1];
        Routine routine = (static_cast<Self&>(*this).*step)();
        this->StartRoutine(std::move(routine));
    }

protected:
    using Base::Base;
};
