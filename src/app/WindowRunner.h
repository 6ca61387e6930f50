#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>

class AudioOutput;
class Engine;
class Renderer;
class Window;
class WindowInput;

// Plays the game in a window: the same engine frame as headless play, with drawing,
// window input and sound added. The window starts at 1280x720 and is resizable; F11
// switches to full screen and back.
class WindowRunner {
public:
    explicit WindowRunner(Engine& engine);
    ~WindowRunner();

    // Called after every frame (the autoplay bot); play ends once it returns false.
    std::function<bool()> afterFrame;
    // Called once when play ends; its result is Play's exit code. (In the browser the page
    // drives the frames and Play never returns: this is where a run has its last word.)
    std::function<int()> onEnd;

    // Each returns the process exit code: 0 done, 2 when the window or the scene
    // cannot be had. An empty `scene` plays the scene already loaded.
    // Plays `scene` in real time until the window is closed or the game quits.
    int Play(const std::string& scene);
    // Runs `seconds` of game time in fixed 1/60 s frames, then writes the frame to `png`.
    // Runs `run` (a scenario) in the window without drawing, then writes the next frame
    // to `png`; `run`'s exit code when it fails.
    int ScreenshotAfter(const std::function<int()>& run, const std::string& png);
    int Screenshot(const std::string& scene, double seconds, const std::string& png);
    // Draws `frames` frames as fast as it can (no vsync) and prints the frame-time
    // percentiles.
    int Bench(const std::string& scene, int frames);

private:
    bool Open(const std::string& scene, bool vsync);
    void Draw();
    void DrawPortraitScreen(glm::ivec2 size);
    bool wasPortrait = false;
    // The graphics setting of the profile ("Graphics": 1 high, 0 low; without it, high on
    // screens of at least 1024 x 600 pixels (CSS pixels in a browser), low on smaller ones)
    // applied to the renderer and the particles.
    void ApplyGraphics(int width, int height);
    // Hands the window's events to the game; false once the window was closed.
    bool PumpEvents();
    // Draws one more frame (the events first) and writes it to `png`; false, logged, when it cannot.
    bool DrawFrameTo(const std::string& png);
    // One frame of play; false once play ends (the window closed, the game quit, or
    // `afterFrame` said so).
    bool PlayFrame();
    bool Stop();

    Engine& engine;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<WindowInput> input;
    std::unique_ptr<AudioOutput> audio;
    int exitCode = 0;
};
