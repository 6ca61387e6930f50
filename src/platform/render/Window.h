#pragma once
#include <glm/glm.hpp>

#include <string>

// The game's window: SDL2 with an OpenGL 3.3 core context, resizable, 1280x720 at
// first. Events are read by the caller through SDL itself.
class Window {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        bool vsync = true;
        bool resizable = true;
    };

    // Whether SDL can open windows here (a display server answers).
    static bool DisplayAvailable();

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool Open(const Options& options, std::string& error);
    void ToggleFullscreen();
    void SetVsync(bool on);
    void Swap();
    // The size of the drawable area in pixels.
    glm::ivec2 DrawableSize() const;
    void* handle() const { return window; }

private:
    void* window = nullptr;
    void* context = nullptr;
    bool fullscreen = false;
};
