#pragma once
class Engine;

// Which of the window's inputs the player last drove or pressed with, so the game can
// name the right controls and draw the on-screen ones only for touch. An engine
// service (`engine.Service<InputInUse>()`); headless it stays on the keyboard.
struct InputInUse {
    enum class Device {
        Keyboard,
        Pad,
        Touch
    };
    explicit InputInUse(Engine&) {}
    Device device = Device::Keyboard;
};
