#pragma once

class Engine;

// Whether the game's window has the focus (`engine.Service<AppFocus>()`). Losing it
// presses the game's pause button (GameButtons::pause) when there is one to press, as
// a phone pauses a mission when the player switches apps; getting it back changes
// nothing, so the game stays paused until the player resumes.
class AppFocus {
public:
    explicit AppFocus(Engine& engine) : engine(engine) {}

    bool focused() const { return hasFocus; }
    void Lost();
    void Gained();

private:
    Engine& engine;
    bool hasFocus = true;
};
