/*
 * Opens an SDL window with its OpenGL context and owns both until destruction. Open comes first:
 * it starts SDL's video through DisplayAvailable, sets the context attributes, then creates the
 * window and the context. The other members, apart from DisplayAvailable, act on what Open stored.
 */
#include "Window.h"

#include <SDL.h>

#include <string>

// Not a mere question: on success SDL's video stays started, and Open builds on that.
bool Window::DisplayAvailable() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // SDL also starts on drivers that show nothing to a player (offscreen, dummy) or
    // take over the console (KMSDRM): only a display server or a browser page counts.
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL gives null when no driver runs, and a std::string must not be built from null.
    const std::string name = driver ? driver : "";
    if (name == "x11" || name == "wayland" || name == "emscripten") return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

// The context goes before the window it was made for. Either may be null when Open was not called
// or failed.
Window::~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(static_cast<SDL_Window*>(window));
}

bool Window::Open(const Options& options, std::string& error) {
    if (!DisplayAvailable()) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
#ifdef __EMSCRIPTEN__
    // WebGL 2: OpenGL ES 3.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    // SDL applies these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // With high DPI allowed, the drawable area can have more pixels than the width and height
    // asked for; take viewport sizes from DrawableSize.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* w = SDL_CreateWindow("Tanker", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                     options.height, flags);
    if (!w) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    // Stored before the context is tried, so that the destructor also closes the window when that
    // fails.
    window = w;
    context = SDL_GL_CreateContext(w);
    if (!context) {
        error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        return false;
    }
    // The swap interval belongs to the current context, which SDL_GL_CreateContext has just made
    // current.
    SetVsync(options.vsync);
    return true;
}

void Window::ToggleFullscreen() {
    fullscreen = !fullscreen;
    // Desktop fullscreen keeps the display's resolution and resizes the window instead, so the
    // drawable size changes; 0 returns to a window.
    SDL_SetWindowFullscreen(static_cast<SDL_Window*>(window), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetVsync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

void Window::Swap() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window)); }

glm::ivec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window), &w, &h);
    return {w, h};
}
