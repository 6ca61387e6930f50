#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "vehicle/InputBindings.h"

#include <string>

class Text;

// Short hints for a new player, in the words of the input in use (keys, pad buttons
// or the on-screen controls): on foot, how to walk and where to; at the wheel, in turn,
// how to drive, brake, steer, sound the horn and change the camera. A hint gives way
// to the next once the player has done what it says (or after `hintSeconds` of game
// time; at least `minSeconds`). Shown on `panel` with `line` until all are done, which
// the store remembers ("FirstDriveHints" 1), so a player sees them once.
class FirstTimeHints : public Component {
public:
    Ref<GameObject> panel;
    Ref<Text> line;
    float hintSeconds = 8.0f;
    float minSeconds = 2.5f;

    int32_t step = 0;  // the hint shown: 0 walking, 1 drive, 2 brake, 3 steer, 4 horn, 5 camera, 6 done
    float shownFor = 0.0f;

    void Start() override;
    void Update() override;

    enum Phase {
        Elsewhere,
        OnFoot,
        AtTheWheel
    };

private:
    Phase Now() const;
    bool Done(int hint) const;
    std::string Words(int hint) const;
    void Show(const std::string& words);

    InputBindings bindings;  // as the profile had them when the mission started
};
