#pragma once
#include "engine/AudioClip.h"
#include "engine/BindingList.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

// A scripted exchange of typed lines for a scene without a level script of its own
// (a tutorial, a showcase): it listens to the dialogue typer while enabled, and each
// typer event runs its next step. Step 0 comes with the scene start and says
// `lines[0]`; step i says `lines[i]` with `clips[i]`; the step after the last line
// hides `dialogue_Panel` and calls `onFinished`.
class DialogueChain : public Component {
public:
    std::vector<std::string> lines;
    std::vector<AudioClipRef> clips;  // voice of each line; a missing one is silent
    Ref<GameObject> dialogue_Panel;   // shown while the lines are said
    BindingList onFinished;
    int dialogueIdex = 0;  // the next step

    void OnEnable() override;
    void OnDisable() override;
    // The typer's event: runs step `dialogueIdex` and moves on.
    void CuttSceneIndex();
};
