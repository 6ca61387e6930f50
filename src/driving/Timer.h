#pragma once
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>
#include <string>

class AudioPlayer;
class Text;

// The mission clock. While driving it counts `timeLeft` down in game time and shows it
// as "MM:SS" on `timerText`; when the time runs out it ends the mission as lost (once).
// On a result screen `ShowTime` counts up the time taken. Registers as the registry's
// `ref_Timer` when it starts.
class Timer : public Component {
public:
    Ref<Text> minutes_txt, second_txt;    // time taken, mission-complete screen
    Ref<Text> minutes_txt2, second_txt2;  // time taken, mission-failed screen
    float timeLeft = 300.0f;              // seconds
    Ref<Text> timerText;
    float minutes = 0.0f;                 // whole minutes of timeLeft
    float seconds = 0.0f;                 // whole seconds of timeLeft (0..59)
    bool stop = true;                     // while true the countdown does not run
    std::string minuteText, secondsText;  // halves of the last countdown text
    float totalTime = 0.0f;               // seconds the countdown started from
    int32_t totalSecond = 0;              // remaining seconds and minutes, as last shown
    int32_t totalMinutes = 0;
    float s = 0.0f;              // seconds (0..59) and whole minutes taken,
    float m = 0.0f;              // set when the count-up starts
    Ref<AudioPlayer> ac;         // this object's audio player
    AudioClipRef countingSound;  // ticking of the count-up

    void Awake() override;
    void Start() override;
    void Update() override;

    // stop := false; timeLeft := totalTime := from (seconds).
    void StartTimer(float from);
    // Starts the count-up of the time taken.
    void CountTime();
    Routine ShowTime();
    void Counting_Sound();
    void Stop_Sound();

private:
    Routine GameEnd();
    // The minutes or seconds text of whichever result screen the outcome flags name.
    Text* ResultText(bool minutesText) const;

    bool timerTextReported = false;
};
