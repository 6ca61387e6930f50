#pragma once
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

class AudioPlayer;
class Text;

// The dialogue typer: types a line into the dialogue panel one character every
// 0.06 s of game time while the line's voice clip plays, and one second after both
// halves (typing, voice) have finished it clears the text, stops the voice and raises
// `typerHandler`. Scripts chain cut-scene lines on that event. One per scene; it
// registers as the registry's `ref_Level_Instruction` when its object is created.
//
// Callers show the dialogue panel, set `sound` to the line's clip, then call
// `StartInstruction(text)`; a caller that may interrupt a running line calls
// `SkipDialogue` first. A line without a clip has a voice half of length 0.
class Level_Instruction : public Component {
public:
    using TyperHandler = Event<>;

    RoutineHandle typerRef;  // the typing routine, then its half's completion
    RoutineHandle soundRef;  // the voice routine, then its half's completion
    Ref<Text> instructionText;
    Ref<AudioPlayer> ac;  // the audio player on this object
    AudioClipRef sound;   // the voice of the next line
    // Who says a line: `speakerText` shows the name of `speakerNames[i]` while the line
    // voiced by `speakerClips[i]` is said, and nothing for a line of another voice.
    Ref<Text> speakerText;
    std::vector<AudioClipRef> speakerClips;
    std::vector<std::string> speakerNames;
    int count = 0;  // finished halves not yet consumed by a completion

    // Raised once per finished line, and once when the scene starts if anyone listens.
    // Subscribers add themselves when enabled and remove themselves when disabled.
    // Class-wide within an engine: each engine has its own.
    static TyperHandler& typerHandler(Engine& engine);

    static constexpr float firstCharacterDelay = 0.05f;  // seconds before typing starts
    static constexpr float characterDelay = 0.06f;       // seconds per character
    static constexpr float completionDelay = 1.0f;       // seconds from a half's end to its check

    void Awake() override;
    void Start() override;

    // Starts typing `levelInstruction` and playing `sound`; returns at once.
    void StartInstruction(const std::string& levelInstruction);
    // Stops the running line's routines and forgets its finished halves; leaves
    // the text and the audio player as they are.
    void SkipDialogue();

private:
    Routine Typer(std::string line);
    Routine DialogueSound();
    Routine DialogueAndSoundComplete();
    void SetText(const std::string& value, bool append);
    void ShowSpeaker();
};
