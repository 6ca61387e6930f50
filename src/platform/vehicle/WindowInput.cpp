/*
 * Turns SDL events and polled device state into driving input and game actions. Handle offers a
 * press to a waiting rebinding first, then runs the actions that answer to events, then sends
 * fingers and the mouse either to the on-screen controls or to the UI. What is held stays in
 * State, whose Read merges keys, pad and touch into one DriveInput when the source is asked.
 * DrawControls paints from the same TouchLayout that presses are tested against, so picture and
 * reaction agree for one screen size.
 */
#include "WindowInput.h"

#include "DeviceTilt.h"
#include "InputInUse.h"
#include "KeyRebinder.h"
#include "SteeringSettings.h"
#include "TouchLayout.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "render/HudPalette.h"
#include "render/Renderer.h"
#include "render/UiRenderer.h"
#include "ui/GameButtons.h"
#include "ui/PointerInput.h"
#include "vehicle/DrivenVehicle.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {
using Action = InputBindings::Action;

using Layout = TouchLayout;

// Raw values below 8000 either way are the dead zone. The rest is not rescaled, so the result
// steps from 0 to about 0.24 at its edge; 16384 gives about 0.5.
float Axis(Sint16 raw) { return std::abs(raw) < 8000 ? 0.0f : raw / 32767.0f; }

float Strongest(float a, float b) { return std::abs(a) >= std::abs(b) ? a : b; }

// An empty list passes, so an action deliberately left without keys or buttons stays unbound.
bool AllKnown(const std::vector<std::string>& names, bool keys) {
    return std::all_of(names.begin(), names.end(), [keys](const std::string& name) {
        return keys ? SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN
                    : SDL_GameControllerGetButtonFromString(name.c_str()) != SDL_CONTROLLER_BUTTON_INVALID;
    });
}

// The bindings with every name SDL knows: an action naming a key or button that does
// not exist keeps its default ones, with a warning, rather than never answering.
InputBindings Checked(InputBindings bindings) {
    // Keys and pad buttons are judged apart, and one unknown name replaces that whole list,
    // including its valid names.
    const InputBindings defaults = InputBindings::Defaults();
    for (int a = 0; a < InputBindings::actionCount; ++a) {
        const auto action = static_cast<Action>(a);
        InputBindings::Binding& binding = bindings[action];
        if (!AllKnown(binding.keys, true)) {
            DevLog::Warn("Input bindings: {} names a key that does not exist; it keeps its default keys",
                         InputBindings::ActionName(action));
            binding.keys = defaults[action].keys;
        }
        if (!AllKnown(binding.pad, false)) {
            DevLog::Warn("Input bindings: {} names a pad button that does not exist; it keeps its default buttons",
                         InputBindings::ActionName(action));
            binding.pad = defaults[action].pad;
        }
    }
    return bindings;
}
}  // namespace

// Handle writes the held positions here and Read turns them into driving input, so presses last
// between events.
struct WindowInput::State : InputSource {
    explicit State(Engine& engine) : engine(&engine), bindings(Checked(InputBindings::Load(engine))) {}
    Engine* engine = nullptr;
    InputBindings bindings;
    // Starts at 0 like the rebinder's own count, so the checked bindings loaded here stay until
    // the first rebinding.
    int bindingsVersion = 0;
    SDL_GameController* pad = nullptr;
    // The on-screen controls: where the mouse holds them, and each finger that came down
    // on them (several at once: steer with one, accelerate with another).
    bool pointerOnControls = false;
    glm::vec2 pointer{0.0f};
    std::map<SDL_FingerID, glm::vec2> fingers;
    bool touchMouseOnControls = false;  // the finger SDL also reports as the mouse is one of them
    glm::vec2 screen{1280, 720};
    float wheelAngle = 0.0f;  // degrees the on-screen wheel is turned, + right
    DriveInput touch;

    bool KeyHeld(Action action) const {
        const Uint8* keys = SDL_GetKeyboardState(nullptr);
        for (const std::string& name : bindings[action].keys) {
            const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
            if (code != SDL_SCANCODE_UNKNOWN && keys[code]) return true;
        }
        return false;
    }
    bool PadHeld(Action action) const {
        if (!pad) return false;
        for (const std::string& name : bindings[action].pad) {
            const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(name.c_str());
            if (b != SDL_CONTROLLER_BUTTON_INVALID && SDL_GameControllerGetButton(pad, b)) return true;
        }
        return false;
    }
    // A truck is driven, and the game runs: paused, the controls give way to the pause screen.
    static bool Driving(Engine& e) {
        return e.clock.timeScale > 0.0f && e.FindObjectOfType<DrivenVehicle>() != nullptr;
    }

    DriveInput Read(const GameObject&) override {
        DriveInput in;
        // Opposite keys held together cancel out to 0.
        in.throttle = float(KeyHeld(InputBindings::Accelerate)) - float(KeyHeld(InputBindings::Reverse));
        in.steer = float(KeyHeld(InputBindings::SteerRight)) - float(KeyHeld(InputBindings::SteerLeft));
        in.brake = KeyHeld(InputBindings::Brake) || PadHeld(InputBindings::Brake) ? 1.0f : 0.0f;
        if (pad) {
            const float gas = Axis(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
            const float back = Axis(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
            // The triggers are subtracted: right at 0.8 and left at 0.3 give throttle 0.5.
            in.throttle = Strongest(in.throttle, gas - back);
            in.steer = Strongest(in.steer, Axis(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX)));
        }
        // Run on each read because it also moves the on-screen wheel back towards the middle. In
        // Gyro mode its tilt steering competes with the keys by size like a touch does.
        UpdateTouch();
        in.throttle = Strongest(in.throttle, touch.throttle);
        in.steer = Strongest(in.steer, touch.steer);
        in.brake = std::max(in.brake, touch.brake);
        return in;
    }

    void UpdateTouch() {
        const SteeringInputMode mode = SteeringSettings::mode(*engine);
        touch = {};
        if (mode == SteeringInputMode::Gyro) {
            const DeviceTilt& device = engine->Service<DeviceTilt>();
            // Without a reported tilt the pointer's distance from the middle of the window stands
            // in: x = 960 on a 1280 wide window is 0.5, and a sensitivity of 2 makes that full
            // right.
            const float tilt = device.reported() ? device.steer() : (pointer.x - screen.x * 0.5f) / (screen.x * 0.5f);
            touch.steer = std::clamp(tilt * SteeringSettings::tiltSensitivity(*engine), -1.0f, 1.0f);
        }
        if (!pointerOnControls && fingers.empty()) {
            // Loses a fifth per read once nothing is held: 60 degrees becomes 48, then 38.4. A
            // finger resting on a pedal is enough to keep the wheel where it is.
            if (mode == SteeringInputMode::SteeringWheel) wheelAngle *= 0.8f;  // springs back
            touch.steer = mode == SteeringInputMode::SteeringWheel ? wheelAngle / 120.0f : touch.steer;
            return;
        }
        if (pointerOnControls) Hold(pointer, mode);
        // Starting from the cleared input, the presses add up, so one finger can steer while
        // another holds a pedal.
        for (const auto& [finger, at] : fingers) Hold(at, mode);
    }

    // What one press at `at` on the controls adds to the touch input.
    void Hold(glm::vec2 at, SteeringInputMode mode) {
        const Layout layout(screen);
        if (layout.gas.Contains(at)) touch.throttle = 1.0f;
        if (layout.brake.Contains(at)) touch.brake = 1.0f;
        // Measured in dial radii from the centre, with y down; half a radius straight up is (0,
        // -0.5) and gives the stick throttle 0.5.
        const glm::vec2 offset = (at - layout.dialCentre) / layout.dialRadius;
        if (mode == SteeringInputMode::TouchScreen) {
            if (layout.left.Contains(at)) touch.steer = -1.0f;
            if (layout.right.Contains(at)) touch.steer = 1.0f;
        } else if (mode == SteeringInputMode::Joystick && glm::length(offset) < 1.5f) {
            // A press has to start within one radius, but may slide out to 1.5 before the stick
            // lets go; beyond one radius the values are clamped.
            touch.steer = std::clamp(offset.x, -1.0f, 1.0f);
            touch.throttle = std::clamp(-offset.y, -1.0f, 1.0f);
        } else if (mode == SteeringInputMode::SteeringWheel) {
            // The angle comes from DragWheel, 120 degrees being full lock, so 60 degrees steers
            // 0.5. It is passed on whichever control is pressed.
            touch.steer = std::clamp(wheelAngle / 120.0f, -1.0f, 1.0f);
        }
    }

    // Decides whether a new press belongs to the controls or to the UI. The pedals count in all
    // modes, the arrows and the dial just in the modes that use them.
    bool OnControls(glm::vec2 at) const {
        const Layout layout(screen);
        const SteeringInputMode mode = SteeringSettings::mode(*engine);
        if (layout.gas.Contains(at) || layout.brake.Contains(at)) return true;
        if (mode == SteeringInputMode::TouchScreen) return layout.left.Contains(at) || layout.right.Contains(at);
        if (mode == SteeringInputMode::Gyro) return false;
        return glm::distance(at, layout.dialCentre) < layout.dialRadius;
    }

    void DragWheel(glm::vec2 from, glm::vec2 to) {
        const Layout layout(screen);
        const glm::vec2 a = from - layout.dialCentre, b = to - layout.dialCentre;
        // Signed angle between the two directions from the centre, from their cross and dot
        // products. With y down, clockwise is positive: from the top to the right side is +90
        // degrees. Working from one movement to the next avoids a jump where an absolute angle
        // would wrap.
        const float turned = glm::degrees(std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)));
        wheelAngle = std::clamp(wheelAngle + turned, -120.0f, 120.0f);
    }
};

WindowInput::WindowInput(Engine& engine) : engine(engine), state(std::make_shared<State>(engine)) {
    source = state;
    // Pads reach Handle as device events, which need this subsystem running.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

WindowInput::~WindowInput() {
    if (state->pad) SDL_GameControllerClose(state->pad);
}

void WindowInput::Handle(const SDL_Event& event, glm::ivec2 screen) {
    State& s = *state;
    s.screen = screen;
    // Comes before everything that reacts to a press, so the answer to a rebinding neither
    // triggers an action nor changes the device in use.
    if (TakenForRebinding(event)) return;
    KeyRebinder& rebinder = engine.Service<KeyRebinder>();
    if (rebinder.version() != s.bindingsVersion) {
        s.bindings = rebinder.bindings();
        s.bindingsVersion = rebinder.version();
    }
    PointerInput& ui = engine.Service<PointerInput>();
    // Pause, Camera and Reset act when pressed; the horn needs the release as well, because it
    // sounds as a button held down in the UI.
    auto pressAction = [&](Action action, bool down) {
        if (action == InputBindings::Pause && down) GameButtons::PressPauseKey(engine);
        if (action == InputBindings::Camera && down) GameButtons::Press(engine, GameButtons::camera);
        if (action == InputBindings::Reset && down) GameButtons::Press(engine, GameButtons::reset);
        if (action == InputBindings::Horn && GameButtons::horn) {
            if (GameObject* horn = GameButtons::horn(engine)) down ? ui.HoldOn(*horn) : ui.ReleaseFrom(*horn);
        }
    };
    auto matches = [](const std::vector<std::string>& names, const char* name) {
        return name && std::any_of(names.begin(), names.end(),
                                   [&](const std::string& n) { return SDL_strcasecmp(n.c_str(), name) == 0; });
    };
    // Relies on the enum order: the actions from Horn to Reset answer to events, while the driving
    // actions before them are polled in Read.
    for (int a = InputBindings::Horn; a <= InputBindings::Reset; ++a) {
        const Action action = static_cast<Action>(a);
        // A held key sends repeated key-down events, which would press Pause or Camera again and
        // again.
        if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && !event.key.repeat &&
            matches(s.bindings[action].keys, SDL_GetKeyName(event.key.keysym.sym))) {
            pressAction(action, event.type == SDL_KEYDOWN);
        }
        if ((event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) &&
            matches(s.bindings[action].pad,
                    SDL_GameControllerGetStringForButton(SDL_GameControllerButton(event.cbutton.button)))) {
            pressAction(action, event.type == SDL_CONTROLLERBUTTONDOWN);
        }
    }
    // Has to precede the finger handling, which returns early.
    NoteDevice(event);
    if (event.type == SDL_CONTROLLERDEVICEADDED && !s.pad) s.pad = SDL_GameControllerOpen(event.cdevice.which);
    // Fingers on the controls are followed one by one. SDL also turns the first finger into
    // the mouse: that one still works the UI, but never the controls a second time.
    if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION) {
        // SDL gives finger positions as shares of the window, so 0.5 on a 1280 wide window is 640.
        const glm::vec2 at(event.tfinger.x * screen.x, event.tfinger.y * screen.y);
        const auto held = s.fingers.find(event.tfinger.fingerId);
        if (held != s.fingers.end()) {
            // Needs the finger's previous position, so it comes before that is overwritten.
            if (SteeringSettings::mode(engine) == SteeringInputMode::SteeringWheel) s.DragWheel(held->second, at);
            held->second = at;
        } else if (event.type == SDL_FINGERDOWN && State::Driving(engine) && s.OnControls(at)) {
            // A finger joins by coming down on a control while driving; one that slides in from
            // elsewhere does not. Once joined it is followed until lifted, even off the controls.
            s.fingers[event.tfinger.fingerId] = at;
        }
        return;
    }
    if (event.type == SDL_FINGERUP) {
        s.fingers.erase(event.tfinger.fingerId);
        return;
    }
    // The event is a union, so the mouse id has to be read from the member that fits its type.
    const bool fromTouch = (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
                               ? event.button.which == SDL_TOUCH_MOUSEID
                               : event.type == SDL_MOUSEMOTION && event.motion.which == SDL_TOUCH_MOUSEID;
    if (fromTouch && event.type == SDL_MOUSEBUTTONDOWN) {
        s.touchMouseOnControls = State::Driving(engine) && s.OnControls({event.button.x, event.button.y});
    }
    if (fromTouch && s.touchMouseOnControls) {
        // The release is swallowed like the press was, so the UI does not get one half of a click.
        if (event.type == SDL_MOUSEBUTTONUP) s.touchMouseOnControls = false;
        return;  // that finger is followed above
    }
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        const glm::vec2 at(event.button.x, event.button.y);
        s.pointer = at;
        // The press decides for the whole drag: until release, movement goes to the controls or to
        // the UI, not both.
        s.pointerOnControls = State::Driving(engine) && s.OnControls(at);
        if (s.pointerOnControls) engine.Service<InputInUse>().device = InputInUse::Device::Touch;
        if (!s.pointerOnControls) ui.Down(at);
    } else if (event.type == SDL_MOUSEMOTION) {
        const glm::vec2 at(event.motion.x, event.motion.y);
        if (s.pointerOnControls && SteeringSettings::mode(engine) == SteeringInputMode::SteeringWheel)
            s.DragWheel(s.pointer, at);
        s.pointer = at;
        if (!s.pointerOnControls) ui.Move(at);
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        const glm::vec2 at(event.button.x, event.button.y);
        s.pointer = at;
        // Tested before the flag is cleared, or the UI would get a release for a press it was
        // never given.
        if (!s.pointerOnControls) ui.Up(at);
        s.pointerOnControls = false;
    }
}

// While a rebinding control waits, the next key or pad button is its answer and does
// nothing else.
bool WindowInput::TakenForRebinding(const SDL_Event& event) {
    KeyRebinder& rebinder = engine.Service<KeyRebinder>();
    if (!rebinder.capturing()) return false;
    if (event.type == SDL_KEYDOWN && !event.key.repeat)
        return rebinder.Take(SDL_GetKeyName(event.key.keysym.sym), false);
    if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(event.cbutton.button));
        // A button without a name is passed as an empty one, which Take refuses; the capture goes
        // on waiting and the event is handled as usual.
        return rebinder.Take(name ? name : "", true);
    }
    return false;
}

void WindowInput::NoteDevice(const SDL_Event& event) {
    InputInUse::Device& device = engine.Service<InputInUse>().device;
    if (event.type == SDL_KEYDOWN && !event.key.repeat) device = InputInUse::Device::Keyboard;
    if (event.type == SDL_CONTROLLERBUTTONDOWN) device = InputInUse::Device::Pad;
    // About half of full travel, well above the dead zone of Axis: a stick at 10000 already steers
    // by 0.31 but does not yet count as a change of device.
    if (event.type == SDL_CONTROLLERAXISMOTION && std::abs(event.caxis.value) > 16000) device = InputInUse::Device::Pad;
    if (event.type == SDL_FINGERDOWN) device = InputInUse::Device::Touch;
}

void WindowInput::DrawControls(Renderer& renderer, glm::ivec2 screen) {
    // Drawn for touch only: over a keyboard or pad game they would hide the HUD. They
    // still answer the pointer, so a first touch on a pedal brings them up.
    if (!State::Driving(engine) || engine.Service<InputInUse>().device != InputInUse::Device::Touch) return;
    UiRenderer& ui = renderer.overlay();
    ui.Begin(screen.x, screen.y);
    const Layout layout(screen);
    const SteeringInputMode mode = SteeringSettings::mode(engine);
    // Keeps the colour and sets the opacity, so a held control stands out.
    auto faded = [](glm::vec4 c, bool held) { return glm::vec4(glm::vec3(c), held ? 0.9f : 0.45f); };
    const DriveInput& t = state->touch;
    // The gas pedal is tall and the brake wide, so they differ by shape as well.
    ui.Quad(layout.gas, faded(HudPalette::good, t.throttle > 0.0f));
    ui.Quad(layout.brake, faded(HudPalette::danger, t.brake > 0.0f));
    if (mode == SteeringInputMode::TouchScreen) {
        ui.Quad(layout.left, faded(HudPalette::skyBlue, t.steer < 0.0f));
        ui.Quad(layout.right, faded(HudPalette::skyBlue, t.steer > 0.0f));
    } else if (mode != SteeringInputMode::Gyro) {
        const float r = layout.dialRadius;
        const glm::vec2 c = layout.dialCentre;
        ui.Quad({c.x - r, c.y - r, 2 * r, 2 * r}, glm::vec4(0.1f, 0.1f, 0.12f, 0.35f));
        // Zero degrees points up and positive turns right, matching DragWheel.
        const float a = glm::radians(mode == SteeringInputMode::SteeringWheel ? state->wheelAngle : t.steer * 90.0f);
        const glm::vec2 knob = mode == SteeringInputMode::Joystick
                                   ? c + glm::vec2(t.steer, -t.throttle) * r * 0.7f
                                   : c + glm::vec2(std::sin(a), -std::cos(a)) * r * 0.8f;
        // The wheel's mark sits at 0.8 of the radius and reaches 0.2 to each side, so it touches
        // the edge of the dial's square without leaving it.
        ui.Quad({knob.x - r * 0.2f, knob.y - r * 0.2f, r * 0.4f, r * 0.4f}, faded(HudPalette::skyBlue, true));
    }
}
