#pragma once
#include <array>
#include <string>
#include <vector>

class Engine;

// Which keys and gamepad buttons do what in the window, remappable and kept between
// launches in "input.json" in the profile folder:
//   { "keys": { "Accelerate": ["Up", "W"], ... }, "pad": { "Brake": ["a"], ... } }
// Keys are SDL key names ("Up", "W", "Space", "Escape"), pad buttons SDL's game
// controller button names ("a", "b", "x", "y", "start", "leftshoulder"). Actions a
// file leaves out keep their defaults. A file that cannot be read or is not of this
// form is reported in the developer log and the defaults apply; nothing is lost, the
// file is only written by the next change.
class InputBindings {
public:
    enum Action {
        Accelerate,
        Reverse,
        SteerLeft,
        SteerRight,
        Brake,
        Horn,
        Camera,
        Pause,
        Reset,
        actionCount
    };
    static const char* ActionName(Action action);

    struct Binding {
        std::vector<std::string> keys;
        std::vector<std::string> pad;
    };

    // The defaults: arrows and WASD, Space brake, H horn, C camera, Escape pause, R reset;
    // pad a brake, b horn, y camera, start pause, x reset (stick and triggers drive).
    static InputBindings Defaults();
    // The bindings of `engine`'s profile folder.
    static InputBindings Load(Engine& engine);
    // Writes them to `engine`'s profile folder; false (and a log line) when it cannot.
    bool Save(Engine& engine) const;
    static std::string FilePath(Engine& engine);

    const Binding& operator[](Action action) const { return bindings[action]; }
    Binding& operator[](Action action) { return bindings[action]; }
    bool operator==(const InputBindings&) const = default;

private:
    std::array<Binding, actionCount> bindings;
};

inline bool operator==(const InputBindings::Binding& a, const InputBindings::Binding& b) {
    return a.keys == b.keys && a.pad == b.pad;
}
