#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class AdNetwork;
class Text;

// The screen a rewarded video plays on, built of ordinary UI objects under the ad
// network's surviving object: a canvas "VideoScreen" (shown only while a video plays)
// with a backdrop, a title, the seconds left ("Countdown") and a "Close" button,
// labelled "Skip" until the video has been watched. It also keeps the network's
// clock running: every frame it lets loads finish and watched videos close.
class AdVideoScreen : public Component {
public:
    // Makes the screen's objects; the network calls it once, when it is made.
    void Build(AdNetwork& owner);
    // Shows the screen while a video plays, with its seconds left and close label.
    void Refresh(const AdNetwork& owner);

    void Update() override;

private:
    AdNetwork* network = nullptr;
    Ref<GameObject> videoScreen;
    Ref<Text> countdown;
    Ref<Text> closeLabel;
};
