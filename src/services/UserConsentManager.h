#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// The consent question. In the first scene of the build it is asked once, on the
// first launch: the answer is stored ("userConsent", "TermsShown"), becomes the run's
// `MediationSettings::userConsent`, and 1 s later the ad network starts with it; 5 s
// after that the next scene of the build loads. Later launches skip the question:
// 2 s in the network starts with the stored answer, and 5 s later the next scene
// loads. In other scenes the component only offers the privacy button, from which
// the question can be answered again (stored, and the run's flag, but the network
// keeps the answer it started with until the next launch).
class UserConsentManager : public Component {
public:
    Ref<GameObject> TermsPanel;     // the question with its yes and no buttons
    Ref<GameObject> PrivacyButton;  // offers the question again outside the first scene
    Ref<GameObject> Background;     // the first scene's backdrop
    Ref<GameObject> loadingLabel;   // "Loading...", shown once the next scene is on its way

    static constexpr float answerDelay = 1.0f;    // seconds of game time from an answer to the start
    static constexpr float answeredDelay = 2.0f;  // ... from the scene's start on a later launch
    static constexpr float startToNextScene = 5.0f;

    void Start() override;
    void OnClickYes();
    void OnClickNo();
    // The privacy button: asks the question again.
    void ShowTermsPanel();
    // Starts the ad network with the run's answer, and loads the next scene 5 s later.
    void LoadNextScene();
    // Loads the scene that follows this one in the build.
    void Loading();

private:
    bool InFirstScene() const;
    void Answer(bool agreed);
};
