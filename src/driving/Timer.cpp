/*
 * Runs a countdown in frame time, ends the mission when it runs out, and later plays back the time
 * used. StartTimer arms it; from then on Update rewrites the clock text each frame and leaves the
 * last shown minutes and seconds in totalMinutes and totalSecond. ShowTime subtracts those two
 * from totalTime, so it depends on the values the last running Update left behind. CountTime is
 * the way in for the result screen, whose tally afterwards reads m.
 */
#include "Timer.h"

#include "MissionLost.h"
#include "audio/AudioPlayer.h"
#include "core/GameController.h"
#include "core/LevelManager.h"
#include "core/Sequence.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
const auto table = TypeTable<Timer>("Timer")
                       .Field("minutes_txt", &Timer::minutes_txt)
                       .Field("second_txt", &Timer::second_txt)
                       .Field("minutes_txt2", &Timer::minutes_txt2)
                       .Field("second_txt2", &Timer::second_txt2)
                       .Field("timerText", &Timer::timerText)
                       .Field("countingSound", &Timer::countingSound)
                       .Field("timeLeft", &Timer::timeLeft)
                       .Field("stop", &Timer::stop)
                       .Field("totalTime", &Timer::totalTime)
                       .Reading("minutes", &Timer::minutes)
                       .Reading("seconds", &Timer::seconds)
                       .Reading("minuteText", &Timer::minuteText)
                       .Reading("secondsText", &Timer::secondsText)
                       .Reading("totalSecond", &Timer::totalSecond)
                       .Reading("totalMinutes", &Timer::totalMinutes)
                       .Reading("s", &Timer::s)
                       .Reading("m", &Timer::m)
                       .Reading("ac", &Timer::ac)
                       .Operation("StartTimer", &Timer::StartTimer)
                       .Operation("CountTime", &Timer::CountTime)
                       .Operation("Counting_Sound", &Timer::Counting_Sound)
                       .Operation("Stop_Sound", &Timer::Stop_Sound)
                       .Order(-50);  // registered before the level scripts start it

// A whole number of the countdown; kept within 32 bits whatever time was asked for.
int32_t Whole(float value) { return static_cast<int32_t>(std::clamp(value, 0.0f, 2.0e9f)); }

// "07" below ten, "12" from ten on; whole numbers, no decimals.
std::string TwoDigits(int32_t whole) { return (whole < 10 ? "0" : "") + std::to_string(whole); }
}  // namespace

void Timer::Awake() { ac = gameObject().GetComponent<AudioPlayer>(); }

void Timer::Start() { GameController::Instance(engine()).ref_Timer = this; }

// A NaN or positive infinity would never bring the minutes below 0, so the countdown could not
// end. A refused call leaves the running state and the old total untouched.
void Timer::StartTimer(float from) {
    if (!std::isfinite(from)) {
        DevLog::Error("Timer: StartTimer needs a number of seconds, got {}", from);
        return;
    }
    stop = false;
    timeLeft = from;
    totalTime = from;
}

// With 125.4 s left, minutes becomes 2 and seconds 5, shown as "02:05". While stop is set nothing
// is refreshed, so the last shown values stay frozen for ShowTime.
void Timer::Update() {
    if (stop) return;
    timeLeft -= engine().clock.frameTime;
    minutes = std::floor(timeLeft / 60.0f);
    seconds = std::fmin(std::floor(std::fmod(timeLeft, 60.0f)), 59.0f);
    // Rounding down turns even -0.01 s into minute -1, so this holds on the first frame below
    // zero; at exactly 0 the clock still shows "00:00" and runs on. Setting stop keeps GameEnd
    // from being started again next frame, and both parts are reset so that no negative number is
    // shown.
    if (minutes < 0.0f) {
        stop = true;
        minutes = seconds = 0.0f;
        StartRoutine(GameEnd());
        DevLog::Info("Game Over");
    }
    minuteText = TwoDigits(Whole(minutes));
    secondsText = TwoDigits(Whole(seconds));
    if (Text* text = timerText.Get()) {
        text->text = minuteText + ":" + secondsText;
    } else if (!timerTextReported) {
        Sequence(*this).Need(&Timer::timerText);  // once, not every frame
        timerTextReported = true;
    }
    // The texts read back as numbers: the whole seconds and minutes just written.
    totalSecond = Whole(seconds);
    totalMinutes = Whole(minutes);
}

// The driving view is covered at once, but the outcome is only settled after the wait. If no
// LevelManager is found, the fail screen is still shown.
Routine Timer::GameEnd() {
    const Sequence s(*this);
    MissionLost::CoverDriving(s);
    co_await Wait(1.2f);
    // A truck that reached its finish just before the clock ran out has won by now:
    // the mission ends once, the way it was decided first.
    if (const LevelManager* levels = s.Need<LevelManager>(); levels && levels->GameWin()) co_return;
    MissionLost::ShowFailScreen(s, false, "Time ran out before the delivery.");
    DevLog::Info("GameOver");
}

void Timer::CountTime() { StartRoutine(ShowTime()); }

Routine Timer::ShowTime() {
    // The time taken as the last countdown text showed it; a huge countdown's
    // minutes times 60 would not fit in 32 bits.
    const float e = totalTime - (static_cast<float>(totalMinutes) * 60.0f + static_cast<float>(totalSecond));
    // From 300 s with "03:20" last shown, 200 s remain and 100 s were taken: m becomes 1 and s
    // becomes 40. Here s is the member, while in GameEnd and ResultText the same name is a local
    // Sequence.
    m = std::floor(e / 60.0f);
    s = std::floor(std::fmod(e, 60.0f));
    Counting_Sound();
    // Both loops include their end value, so m = 1 writes 0 and then 1, and a time under a minute
    // still writes a 0. The text is looked up after each wait, and a missing one skips the writing
    // but not the count, so Stop_Sound is still reached.
    for (int32_t j = 0; static_cast<float>(j) <= m; ++j) {
        co_await Wait(0.05f);
        if (Text* text = ResultText(true)) text->text = (j < 10 ? "0 " : " ") + std::to_string(j) + " :";
    }
    for (int32_t j = 0; static_cast<float>(j) <= s; ++j) {
        co_await Wait(0.1f);
        if (Text* text = ResultText(false)) text->text = (j < 10 ? "0" : " ") + std::to_string(j);
    }
    Stop_Sound();
}

// Picks by the outcome flags at the moment of the call, the win first. With no LevelManager or no
// outcome yet it returns null, and the caller writes nothing.
Text* Timer::ResultText(bool minutesText) const {
    const LevelManager* levels = GameController::Instance(engine()).ref_LevelManager.Get();
    if (!levels) return nullptr;
    const Sequence s(*this);
    if (levels->GameWin()) return s.Need(minutesText ? &Timer::minutes_txt : &Timer::second_txt);
    if (levels->GameOver()) return s.Need(minutesText ? &Timer::minutes_txt2 : &Timer::second_txt2);
    return nullptr;
}

void Timer::Counting_Sound() {
    AudioPlayer* player = Sequence(*this).Need(&Timer::ac);
    if (!player) return;
    player->clip = countingSound;
    player->Play();
    player->loop = true;
}

// Clears the loop flag as well, so that a later sound on the same player does not inherit the
// repeat.
void Timer::Stop_Sound() {
    AudioPlayer* player = Sequence(*this).Need(&Timer::ac);
    if (!player) return;
    player->loop = false;
    player->Stop();
}
