/*
 * Works out and pays the gold for a finished mission, or takes some away after a lost one. Start
 * shows the stored balance and starts one of two routines according to the LevelManager's flags.
 * Both start the Timer's count-up, animate the numbers through WriteNumber and WriteCoins, and
 * show the buttons last. The fields hold what is on screen, while the stored "Gold" is changed
 * near the end of each routine, from the balance found there at that time.
 */
#include "TotalTime.h"

#include "PlayerSelection.h"
#include "Timer.h"
#include "audio/AudioPlayer.h"
#include "core/LevelManager.h"
#include "core/Sequence.h"
#include "core/StoreKeys.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "store/PlayerPrefs.h"
#include "ui/Canvas.h"
#include "ui/Text.h"

#include <algorithm>
#include <string>

namespace {
const auto table = TypeTable<TotalTime>("TotalTime")
                       .Field("canvasObj", &TotalTime::canvasObj)
                       .Field("GoldImg", &TotalTime::GoldImg)
                       .Field("gold_Img_Prefab", &TotalTime::gold_Img_Prefab)
                       .Field("mainCoins", &TotalTime::mainCoins)
                       .Field("time_txt", &TotalTime::time_txt)
                       .Field("Speed_txt", &TotalTime::Speed_txt)
                       .Field("task_txt", &TotalTime::task_txt)
                       .Field("total_txt", &TotalTime::total_txt)
                       .Field("buttons", &TotalTime::buttons)
                       .Field("rewardSound", &TotalTime::rewardSound)
                       .Reading("totalGold", &TotalTime::totalGold)
                       .Reading("totalReward", &TotalTime::totalReward)
                       .Reading("timeReward", &TotalTime::timeReward)
                       .Reading("speedReward", &TotalTime::speedReward)
                       .Reading("taskReward", &TotalTime::taskReward)
                       .Reading("coin_Clone", &TotalTime::coin_Clone)
                       .Reading("ac", &TotalTime::ac)
                       .Operation("ChangeCanvasMode", &TotalTime::ChangeCanvasMode)
                       .Operation("DestroyAllClones", &TotalTime::DestroyAllClones);

// A whole number drawn from [range.first, range.second): the second bound never comes.
int32_t Draw(Engine& engine, std::pair<int32_t, int32_t> range) {
    return engine.random.Range(range.first, range.second);
}

}  // namespace

// The balance is written before the LevelManager is looked for, so it appears even without one.
// When neither outcome flag is set, no routine starts.
void TotalTime::Start() {
    totalGold = PlayerPrefs::GetInt(engine(), StoreKeys::Gold, 0);
    WriteCoins(totalGold);
    const LevelManager* levels = Sequence(*this).Need<LevelManager>();
    if (!levels) return;
    if (levels->GameWin()) {
        ac = gameObject().GetComponent<AudioPlayer>();
        StartRoutine(Tally());
    } else if (levels->GameOver()) {
        StartRoutine(DeductReward());
    }
}

// Each limit belongs to the better range, and Timer's m is already rounded down: 2 min 59 s counts
// as 2 and draws 100 to 198. With 3 minutes the second line applies, giving 80 to 138.
std::pair<int32_t, int32_t> TotalTime::TimeRewardRange(float minutes) {
    if (minutes <= 2.0f) return {100, 199};
    if (minutes <= 5.0f) return {80, 139};
    if (minutes <= 8.0f) return {60, 79};
    return {50, 74};
}

// The caller cuts the decimals off first, so 20.9 km/h counts as 20 and no speed falls between the
// two bands. Below 10 and above 30 the last range applies, 60 to 98.
std::pair<int32_t, int32_t> TotalTime::SpeedRewardRange(int32_t kmh) {
    if (kmh >= 10 && kmh <= 20) return {150, 199};
    if (kmh >= 21 && kmh <= 30) return {100, 199};
    return {60, 99};
}

Routine TotalTime::Tally() {
    const Sequence s(*this);
    co_await Wait(3.0f);  // game time: a pause holds the tally back until it starts
    // The count-up has to begin before the time reward is drawn, because ShowTime sets the m that
    // the draw reads. Drawn earlier, it would use whatever m held before.
    StartShowTime();

    co_await WaitReal(0.5f);
    const PlayerSelection* player = s.Need<PlayerSelection>();
    // Without a PlayerSelection the speed counts as 0, which lands in the lowest range, and the
    // task reward below is 0.
    speedReward = Draw(engine(), SpeedRewardRange(player ? static_cast<int32_t>(player->maxSpeed) : 0));
    WriteNumber(&TotalTime::Speed_txt, speedReward);
    taskReward = player ? player->completedTask : 0;
    WriteNumber(&TotalTime::task_txt, taskReward);

    co_await WaitReal(0.5f);
    const Timer* timer = s.Need<Timer>();
    // Without a Timer the minutes count as 0, which selects the first range.
    timeReward = Draw(engine(), TimeRewardRange(timer ? timer->m : 0.0f));
    WriteNumber(&TotalTime::time_txt, timeReward);
    // Summed in 64 bits so that the addition cannot overflow before Held brings it back into
    // range. Rewards of 120, 150 and 60 give 330.
    totalReward = PlayerPrefs::Held(int64_t{timeReward} + speedReward + taskReward);
    WriteNumber(&TotalTime::total_txt, totalReward);
    // Only the field changes here; the stored balance is untouched until AddInt after the coins.
    totalGold = PlayerPrefs::Held(int64_t{PlayerPrefs::GetInt(engine(), StoreKeys::Gold, 0)} + totalReward);

    if (AudioPlayer* sound = s.Need(&TotalTime::ac)) {
        sound->clip = rewardSound;
        sound->loop = true;
        sound->Play();
    }
    // Eleven coins, one every 0.1 s of real time, so the reward sound loops for a little over a
    // second.
    for (int i = 0; i < 11; ++i) {
        co_await WaitReal(0.1f);
        SpawnCoin();
    }
    if (AudioPlayer* sound = ac.Get()) {
        sound->loop = false;
        sound->Stop();
    }
    // Added to the balance stored now, not to totalGold: a bonus payout may have landed.
    totalGold = PlayerPrefs::AddInt(engine(), StoreKeys::Gold, totalReward);
    WriteCoins(totalGold);
    s.Show(&TotalTime::buttons);
}

Routine TotalTime::DeductReward() {
    const Sequence s(*this);
    co_await WaitReal(1.5f);
    // Read again after the wait, since the balance may have changed since Start. This value
    // decides which branch below runs.
    totalGold = PlayerPrefs::GetInt(engine(), StoreKeys::Gold, 0);
    StartShowTime();
    co_await WaitReal(3.0f);

    int32_t deducted = 0;
    // Three cases: with 100 or more, 100 is taken; with 40, all 40 are taken; with nothing, the
    // buttons appear and the store is not written. The branches only set how much to deduct, and
    // the store is changed in one place after them.
    if (totalGold >= 100) {
        for (int32_t i = 100; i >= 1; --i) {
            co_await WaitReal(0.01f);
            WriteCoins(totalGold - i);
            DevLog::Info("Working");
        }
        DevLog::Info("Working");
        deducted = 100;
    } else if (totalGold > 0) {
        // Counts down to and including 0, so a balance of 40 takes 41 steps, about 2 s.
        for (int32_t i = totalGold; i >= 0; --i) {
            co_await WaitReal(0.05f);
            WriteCoins(i);
        }
        deducted = totalGold;
    } else {
        s.Show(&TotalTime::buttons);
        co_return;
    }
    {
        // Taken from the balance stored now, never below 0 (read and write as one).
        PlayerPrefs::Group deduction(engine());
        // If 250 was read earlier and a bonus of 20 has landed since, 270 - 100 leaves 170. The
        // lower bound matters when the balance has shrunk in the meantime.
        totalGold = std::max(0, PlayerPrefs::GetInt(engine(), StoreKeys::Gold, 0) - deducted);
        PlayerPrefs::SetInt(engine(), StoreKeys::Gold, totalGold);
    }
    WriteCoins(totalGold);
    s.Show(&TotalTime::buttons);
}

// A missing placement or template skips this coin only; the tally goes on and still pays the gold.
void TotalTime::SpawnCoin() {
    const Sequence s(*this);
    GameObject* placement = s.Need(&TotalTime::GoldImg);
    if (!placement || !s.Need(&TotalTime::gold_Img_Prefab)) return;
    GameObject* coin = gold_Img_Prefab.Instantiate(*placement);
    if (!coin) return;  // the template logged why
    // Zero in local space puts the coin exactly on its parent GoldImg, wherever that sits on the
    // screen.
    coin->transform.SetLocalPosition(glm::vec3(0.0f));
    coin_Clone = coin;
}

// Taking a pointer to the member lets one function serve all five number texts and hands Need the
// field itself. A missing text is skipped, so the amounts are still worked out and stored.
void TotalTime::WriteNumber(Ref<Text> TotalTime::*text, int32_t value) {
    if (Text* t = Sequence(*this).Need(text)) t->text = std::to_string(value);
}

void TotalTime::WriteCoins(int32_t value) { WriteNumber(&TotalTime::mainCoins, value); }

void TotalTime::StartShowTime() {
    if (Timer* timer = Sequence(*this).Need<Timer>()) timer->CountTime();
}

void TotalTime::ChangeCanvasMode() {
    const Sequence s(*this);
    GameObject* object = s.Need(&TotalTime::canvasObj);
    // The canvas is only asked for when canvasObj was found, so a missing object is not followed
    // by a second lookup on null.
    if (Canvas* canvas = object ? s.Need(object->GetComponent<Canvas>()) : nullptr) {
        canvas->renderMode = Canvas::RenderMode::Camera;
    }
}

void TotalTime::DestroyAllClones() {
    Engine& engine = this->engine();
    for (GameObject* vehicle : engine.FindGameObjectsWithTag("TrafficAIVehicle")) engine.Destroy(vehicle);
}
