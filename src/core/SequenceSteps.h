#pragma once
#include "engine/AudioClip.h"

#include <cstdint>
#include <string>

class GameObject;
class Sequence;

// The steps of the sequence vocabulary that act on components of the layers above
// it: the dialogue typer (levels) and the player's truck and bonus objectives
// (driving). Each of those layers fills in its steps from a static initialiser beside
// its type table, so the vocabulary offers them without including them. The table is
// filled before main and only read after; a step no layer filled in writes
// "Sequence: no <step> step is registered" and does nothing.
struct SequenceSteps {
    // The typer's next voice := `clip`, then it starts typing `text`.
    void (*say)(const Sequence&, const AudioClipRef& clip, const std::string& text) = nullptr;
    // Stops the typer's line, silently when there is no typer; true when the typer
    // has started one.
    bool (*stopSaying)(const Sequence&) = nullptr;
    // The truck's container, or null after logging it.
    GameObject* (*truckContainer)(const Sequence&) = nullptr;
    // Arms both bonus objectives (seconds, gold; seconds, gold).
    void (*bonusObjectives)(const Sequence&, float, int32_t, float, int32_t) = nullptr;

    // The one table the layers fill in.
    static SequenceSteps& Registered();
};
