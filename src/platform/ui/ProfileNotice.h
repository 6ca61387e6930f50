#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

class Engine;
class GameObject;
class Text;

// The window's notice that the profile is read-only: a banner across the top of every
// screen ("/-ProfileNotice/Banner") saying why and that nothing new will be kept, with
// an "OK" button that puts it away. It comes up on the first screen when the profile
// opened read-only, and at once when it turns read-only during play (a failed write).
class ProfileNotice : public Component {
public:
    // Makes the notice under a surviving object of `engine`.
    static ProfileNotice* Create(Engine& engine);

    void Update() override;

    // The banner's text for `reason`.
    static std::string Message(const std::string& reason);

private:
    void Build();

    Ref<GameObject> banner;
    Ref<Text> message;
    bool shown = false;
};
