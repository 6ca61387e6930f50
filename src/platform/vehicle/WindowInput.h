#pragma once
#include "InputBindings.h"
#include "InputSource.h"

#include <glm/glm.hpp>

#include <memory>

class Engine;
class Renderer;
union SDL_Event;

// The window's driving input: keyboard and gamepad through InputBindings, and the
// on-screen controls of the steering mode the player chose (SteeringSettings),
// worked with the mouse or a finger:
//   TouchScreen    left and right arrows bottom left, brake and gas pedals bottom right
//   Gyro           tilt: the pointer's distance from the window's middle, times
//                  `tiltSensitivity`, steers; the pedals
//   SteeringWheel  a wheel bottom left, turned by dragging round it; the pedals
//   Joystick       a stick bottom left: across steers, up drives, down reverses
// The on-screen controls show and work only while a truck is driven. A press on them
// never reaches the UI below; presses elsewhere go to the UI (PointerInput).
// Horn, camera and pause keys press the game's own controls (GameButtons).
class WindowInput {
public:
    explicit WindowInput(Engine& engine);
    ~WindowInput();

    std::shared_ptr<InputSource> driveSource() { return source; }
    void Handle(const SDL_Event& event, glm::ivec2 screen);
    void DrawControls(Renderer& renderer, glm::ivec2 screen);

    struct State;

private:
    void NoteDevice(const SDL_Event& event);
    bool TakenForRebinding(const SDL_Event& event);
    Engine& engine;
    std::shared_ptr<State> state;
    std::shared_ptr<InputSource> source;
};
