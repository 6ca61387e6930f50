#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

class Text;

// The keys and pad buttons of the window's actions on the controls and pause screens,
// with a button per action to change it: `Change(action)` waits for the next key or pad
// button, which is then that action's alone and saved to "input.json". `keys` holds one
// text per action in the order Accelerate, Reverse, SteerLeft, SteerRight, Brake, Horn,
// Camera, Pause, Reset ("Up or W / pad a"); `prompt` says what is awaited.
class KeyBindingsPanel : public Component {
public:
    std::vector<Ref<Text>> keys;
    Ref<Text> prompt;

    void OnEnable() override;
    void Update() override;
    void Change(const std::string& action);
    // Opens or closes the panel (its object); closing cancels a change that waits.
    void Show(bool shown);

private:
    void Refresh();
    int shownVersion = -1;
    bool shownWaiting = false;
};
