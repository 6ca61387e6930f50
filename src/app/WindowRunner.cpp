/*
 * Runs the engine with a window attached, either as real-time play, for a single picture or to
 * measure frame times. Each mode calls Open first, which builds the window, the renderer and the
 * input, and then steps the engine itself. Drawing happens inside engine.Frame, through the draw
 * hook that points back at this runner; until a mode sets the hook, its frames run undrawn.
 * Real-time play alone creates the sound output and takes frame lengths from the wall clock.
 */
#include "WindowRunner.h"

#include "ads/AdNetwork.h"
#include "audio/AudioOutput.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "host/AppServices.h"
#include "render/ParticleBudget.h"
#include "render/Renderer.h"
#include "render/UiRenderer.h"
#include "render/Window.h"
#include "store/PlayerPrefs.h"
#include "ui/AppFocus.h"
#include "ui/GameButtons.h"
#include "ui/PointerInput.h"
#include "ui/UiLayoutReport.h"
#include "vehicle/VehicleInput.h"
#include "vehicle/WindowInput.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include "PageHooks.h"
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
using WallClock = std::chrono::steady_clock;

bool QuitRequested(Engine& engine) {
    const AppServices* app = engine.FindService<AppServices>();
    return app && app->quitRequested();
}
}  // namespace

WindowRunner::WindowRunner(Engine& engine) : engine(engine) {}

WindowRunner::~WindowRunner() {
    // The hook captures this runner, so the engine must not keep it past this point. The renderer
    // goes before the window it was created on.
    engine.drawHook = nullptr;
    audio.reset();
    renderer.reset();
    window.reset();
}

bool WindowRunner::Open(const std::string& scene, bool vsync) {
    window = std::make_unique<Window>();
    std::string error;
    if (!window->Open({1280, 720, vsync, true}, error)) {
        DevLog::Error("Window: {}", error);
        return false;
    }
    renderer = std::make_unique<Renderer>(engine.scenes.ContentDir());
    if (!renderer->ok(error)) {
        DevLog::Error("Window: the graphics driver refused a shader: {}", error);
        return false;
    }
    AdNetwork::SetWatchedVideosCloseThemselves(engine, false);
    input = std::make_unique<WindowInput>(engine);
    engine.Service<VehicleInput>().Use(input->driveSource());
    // Set before the scene loads, so that code run by the load already finds the real size.
    engine.Service<PointerInput>().screenSize = window->DrawableSize();
    return scene.empty() || engine.scenes.LoadSceneNow(scene);
}

void WindowRunner::ApplyGraphics(int width, int height) {
    // The first choice is kept, so that the pause screen's switch shows the setting in use.
    if (!PlayerPrefs::HasKey(engine, "Graphics")) {
#ifdef __EMSCRIPTEN__
        // A page's canvas has the device's pixels (a phone's are dense); whether the screen
        // is small goes by the page's own measure.
        double cssWidth = 0.0, cssHeight = 0.0;
        if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) == EMSCRIPTEN_RESULT_SUCCESS)
            width = int(cssWidth), height = int(cssHeight);
#endif
        // Both sides must reach their limit: 1280x720 stores 1, while 844x390 stores 0. Later
        // calls find the key and ignore the size, so resizing the window does not change the
        // choice.
        const bool bigScreen = width >= 1024 && height >= 600;
        PlayerPrefs::SetInt(engine, "Graphics", bigScreen ? 1 : 0);
    }
    // Read again on each drawn frame, so a change of the setting shows with the next one.
    const bool high = PlayerPrefs::GetInt(engine, "Graphics", 1) != 0;
    // Low: no sun shadows, the view ends at 300 m in the fog, and the scene is shaded at
    // 70 % of the window's width and height.
    renderer->SetQuality(high, high ? 1e9f : 300.0f, high ? 1.0f : 0.7f);
    engine.Service<ParticleBudget>().high = high;
}

void WindowRunner::Draw() {
    const glm::ivec2 size = window->DrawableSize();
    engine.Service<PointerInput>().screenSize = size;
    ApplyGraphics(size.x, size.y);
    renderer->Draw(engine, size.x, size.y);
    // The scene is drawn by now, but the opaque portrait screen covers it, and the early return
    // leaves the controls out.
    if (PortraitScreen::Shown(size)) return DrawPortraitScreen(size);
    input->DrawControls(*renderer, size);
}

// A window taller than wide cannot show the game's screens: it asks to be turned, and
// pauses a mission the first time it does.
void WindowRunner::DrawPortraitScreen(glm::ivec2 size) {
    UiRenderer& ui = renderer->overlay();
    ui.Begin(size.x, size.y);
    ui.Quad({0, 0, float(size.x), float(size.y)}, glm::vec4(0.05f, 0.07f, 0.10f, 1.0f));
    ui.Label(PortraitScreen::words, PortraitScreen::TextPixels(size), glm::vec4(1.0f),
             PortraitScreen::MessageRect(size));
}

bool WindowRunner::PumpEvents() {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
            window->ToggleFullscreen();
        }
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.Service<AppFocus>().Lost();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.Service<AppFocus>().Gained();
        }
        // Measured for each event and after the F11 switch, so that the event is handled against
        // the size the window has now.
        const glm::ivec2 size = window->DrawableSize();
        const bool portrait = PortraitScreen::Shown(size);
        // wasPortrait limits this to the moment of the turn; without it each further event in a
        // portrait window would press pause again.
        if (portrait && !wasPortrait) GameButtons::Press(engine, GameButtons::pause);
        wasPortrait = portrait;
        const bool pointer = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                             event.type == SDL_MOUSEMOTION || event.type == SDL_FINGERDOWN;
        // Presses and mouse moves are held back, since the buttons they would reach are hidden;
        // keys still pass.
        if (!(portrait && pointer)) input->Handle(event, size);
    }
    return open;
}

int WindowRunner::Play(const std::string& scene) {
    if (!Open(scene, true)) return 2;
    audio = std::make_unique<AudioOutput>(engine);
    // The closure keeps the time of its last call, so a frame gets the seconds since the one
    // before. It holds no pointer to this runner, so the destructor can leave it in place.
    engine.frameSource = [last = WallClock::now()]() mutable {
        const auto now = WallClock::now();
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        return elapsed;
    };
    engine.drawHook = [this] { Draw(); };
    DevLog::Info("Window play of {}", scene);
#ifdef __EMSCRIPTEN__
    PageHooks::Attach(engine);
    // The page drives the frames. The loop never returns here: main's frame (the engine,
    // this runner) stays in place while the page lives.
    emscripten_set_main_loop_arg([](void* self) { static_cast<WindowRunner*>(self)->PlayFrame(); }, this, 0, 1);
#else
    while (PlayFrame()) {}
#endif
    return exitCode;
}

// Needs the sound output that Play creates. Swap shows what Frame drew, and afterFrame comes after
// it, so the last frame is still shown when the callback ends play.
bool WindowRunner::PlayFrame() {
    if (!PumpEvents() || QuitRequested(engine)) return Stop();
    engine.Frame();
    audio->Follow();
    window->Swap();
    if (afterFrame && !afterFrame()) return Stop();
    return true;
}

// The false is passed straight on by PlayFrame and ends the desktop loop. The page's loop ignores
// that result, so there it has to be cancelled.
bool WindowRunner::Stop() {
    if (onEnd) exitCode = onEnd();
#ifdef __EMSCRIPTEN__
    emscripten_cancel_main_loop();
#endif
    return false;
}

int WindowRunner::Screenshot(const std::string& scene, double seconds, const std::string& png) {
    if (!Open(scene, false)) return 2;
    // Only the last frame is drawn: the run before it is the same as headless.
    const double end = engine.clock.time + seconds - 1.0 / 60.0 - 1e-9;
    // Unscaled time bounds the wait when game time is slowed or stands still: asking for 10 s
    // gives up after 41 s, and the picture is taken anyway.
    const double realEnd = engine.clock.unscaledTime + seconds * 4 + 1;
    // For 1 s from time 0, `end` lies just under 59/60, so 59 frames run here and the one in
    // DrawFrameTo is the 60th. The 1e-9 keeps a rounding error from adding a frame.
    while (engine.clock.time < end && engine.clock.unscaledTime < realEnd) {
        engine.Frame();
        if (afterFrame) afterFrame();
    }
    if (!DrawFrameTo(png)) return 2;
    DevLog::Info("Screenshot of {} after {} s written to {}", scene, seconds, png);
    return 0;
}

bool WindowRunner::DrawFrameTo(const std::string& png) {
    PumpEvents();
    engine.drawHook = [this] { Draw(); };
    engine.Frame();
    const glm::ivec2 size = window->DrawableSize();
    // The pixels are read with no Swap after the draw, because a swap leaves the back buffer's
    // content undefined.
    if (!Renderer::WritePng(png, Renderer::ReadPixels(size.x, size.y), size.x, size.y)) {
        DevLog::Error("Screenshot: cannot write {}", png);
        return false;
    }
    return true;
}

int WindowRunner::ScreenshotAfter(const std::function<int()>& run, const std::string& png) {
    if (!Open("", false)) return 2;
    const int code = run();
    if (code != 0) return code;
    if (!DrawFrameTo(png)) return 2;
    DevLog::Info("Screenshot after the scenario written to {}", png);
    return 0;
}

int WindowRunner::Bench(const std::string& scene, int frames) {
    if (!Open(scene, false)) return 2;
    engine.drawHook = [this] { Draw(); };
    std::vector<double> times;
    for (int i = 0; i < frames + 10; ++i) {
        const auto start = WallClock::now();
        PumpEvents();
        engine.Frame();
        window->Swap();
        // The first ten frames run as a warm-up and are left out of the figures.
        if (i >= 10) times.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // Picks from the sorted times without interpolating: of 200 samples, at(0.5) is times[100].
    // The min keeps a q of 1 on the last sample. `frames` must be at least 1, so that there is a
    // sample to pick.
    auto at = [&](double q) { return times[std::min(times.size() - 1, size_t(q * times.size()))]; };
    const glm::ivec2 size = window->DrawableSize();
    const Renderer::FrameCounts counts = renderer->counts();
    std::printf(
        "%d frames of %s at %dx%d: median %.2f ms (%.0f fps), p90 %.2f ms, p95 %.2f ms, p99 %.2f ms, max %.2f ms; "
        "%d draw calls, %ld triangles a frame\n",
        frames, scene.c_str(), size.x, size.y, at(0.5), 1000.0 / at(0.5), at(0.9), at(0.95), at(0.99), times.back(),
        counts.drawCalls, counts.triangles);
    return 0;
}
