#include "TotalTime.h"

#include "SetShown.h"
#include "PlayerSelection.h"
#include "Timer.h"
#include "audio/AudioPlayer.h"
#include "core/GameController.h"
#include "core/LevelManager.h"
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
                       .Operation("ChangeCanvasMode", &TotalTime::ChangeCanvasMode)
                       .Operation("DestroyAllClones", &TotalTime::DestroyAllClones);

// A whole number drawn from [min, max): the second bound never comes.
int32_t Draw(int32_t min, int32_t max) { return Engine::Current().random.Range(min, max); }

void Write(const Ref<Text>& text, int32_t value, std::string_view field) {
    if (Text* t = SceneContent::Require(text, "TotalTime", field)) t->text = std::to_string(value);
}

PlayerSelection* Player() {
    return SceneContent::Require(GameController::Instance().ref_PlayerSelection, "GameController", "ref_PlayerSelection");
}
}  // namespace

void TotalTime::Start() {
    totalGold = PlayerPrefs::GetInt("Gold", 0);
    WriteCoins(totalGold);
    const LevelManager* levels =
        SceneContent::Require(GameController::Instance().ref_LevelManager, "GameController", "ref_LevelManager");
    if (!levels) return;
    if (levels->GameWin()) {
        Invoke([this] { StartReward(); }, 3.0f);
        ac = gameObject().GetComponent<AudioPlayer>();
    } else if (levels->GameOver()) {
        StartRoutine(DeductReward());
    }
}

std::pair<int32_t, int32_t> TotalTime::TimeRewardRange(float minutes) {
    if (minutes <= 2.0f) return {100, 199};
    if (minutes <= 5.0f) return {80, 139};
    if (minutes <= 8.0f) return {60, 79};
    return {50, 74};
}

std::pair<int32_t, int32_t> TotalTime::SpeedRewardRange(int32_t kmh) {
    if (kmh >= 10 && kmh <= 20) return {150, 199};
    if (kmh >= 21 && kmh <= 30) return {100, 199};
    return {60, 99};
}

void TotalTime::StartReward() {
    StartShowTime();
    timeRewardWritten = false;
    StartRoutine(GetTimeReward());
    StartRoutine(GetSpeedReward());
    StartRoutine(GetTaskReward());
}

Routine TotalTime::GetTimeReward() {
    co_await WaitReal(1.0f);
    const Timer* timer = GameController::Instance().ref_Timer.Get();
    const float m = timer ? timer->m : 0.0f;
    if (!timer) SceneContent::Missing("GameController", "ref_Timer");
    const auto [low, high] = TimeRewardRange(m);
    timeReward = Draw(low, high);
    Write(time_txt, timeReward, "time_txt");
    timeRewardWritten = true;
}

Routine TotalTime::GetSpeedReward() {
    co_await WaitReal(0.5f);
    const PlayerSelection* player = Player();
    const int32_t v = player ? static_cast<int32_t>(player->maxSpeed) : 0;
    const auto [low, high] = SpeedRewardRange(v);
    speedReward = Draw(low, high);
    Write(Speed_txt, speedReward, "Speed_txt");
}

Routine TotalTime::GetTaskReward() {
    co_await WaitReal(0.5f);
    const PlayerSelection* player = Player();
    taskReward = player ? player->completedTask : 0;
    Write(task_txt, taskReward, "task_txt");
    StartRoutine(GetTotalReward());
}

Routine TotalTime::GetTotalReward() {
    co_await WaitReal(0.5f);
    // The time reward always enters the total, however the frames fall.
    co_await WaitUntil([this] { return timeRewardWritten; });
    totalReward = timeReward + speedReward + taskReward;
    Write(total_txt, totalReward, "total_txt");
    totalGold = PlayerPrefs::GetInt("Gold", 0) + totalReward;
    AudioPlayer* player = SceneContent::Require(ac, "TotalTime", "ac");
    if (player) {
        player->clip = rewardSound;
        player->loop = true;
        player->Play();
    }
    for (int i = 0; i < 11; ++i) {
        co_await WaitReal(0.1f);
        SpawnCoin();
    }
    if ((player = ac.Get())) {
        player->loop = false;
        player->Stop();
    }
    // Added to the balance stored now, not to totalGold: a bonus payout may have landed.
    totalGold = PlayerPrefs::AddInt("Gold", totalReward);
    WriteCoins(totalGold);
    ShowButtons();
}

Routine TotalTime::DeductReward() {
    co_await WaitReal(1.5f);
    totalGold = PlayerPrefs::GetInt("Gold", 0);
    StartShowTime();
    co_await WaitReal(3.0f);

    int32_t deducted = 0;
    if (totalGold >= 100) {
        for (int32_t i = 100; i >= 1; --i) {
            co_await WaitReal(0.01f);
            WriteCoins(totalGold - i);
            DevLog::Info("Working");
        }
        DevLog::Info("Working");
        deducted = 100;
    } else if (totalGold > 0) {
        for (int32_t i = totalGold; i >= 0; --i) {
            co_await WaitReal(0.05f);
            WriteCoins(i);
        }
        deducted = totalGold;
    } else {
        ShowButtons();
        co_return;
    }
    {
        // Taken from the balance stored now, never below 0 (read and write as one).
        PlayerPrefs::Group deduction;
        totalGold = std::max(0, PlayerPrefs::GetInt("Gold", 0) - deducted);
        PlayerPrefs::SetInt("Gold", totalGold);
    }
    WriteCoins(totalGold);
    ShowButtons();
}

void TotalTime::SpawnCoin() {
    GameObject* placement = SceneContent::Require(GoldImg, "TotalTime", "GoldImg");
    if (!placement) return;
    if (!gold_Img_Prefab) {
        SceneContent::Missing("TotalTime", "gold_Img_Prefab");
        return;
    }
    GameObject* coin = gold_Img_Prefab.Instantiate(placement);
    if (!coin) return;  // the template logged why
    coin->transform.localPosition = glm::vec3(0.0f);
    coin_Clone = coin;
}

void TotalTime::WriteCoins(int32_t value) { Write(mainCoins, value, "mainCoins"); }

void TotalTime::ShowButtons() { SetShown(buttons, true, "TotalTime", "buttons"); }

void TotalTime::StartShowTime() {
    if (Timer* timer = SceneContent::Require(GameController::Instance().ref_Timer, "GameController", "ref_Timer")) {
        timer->CountTime();
    }
}

void TotalTime::ChangeCanvasMode() {
    GameObject* object = SceneContent::Require(canvasObj, "TotalTime", "canvasObj");
    if (!object) return;
    if (Canvas* canvas = object->GetComponent<Canvas>()) {
        canvas->renderMode = Canvas::RenderMode::Camera;
    } else {
        SceneContent::Missing("TotalTime", "canvasObj (its Canvas)");
    }
}

void TotalTime::DestroyAllClones() {
    Engine& engine = Engine::Current();
    for (GameObject* vehicle : engine.FindGameObjectsWithTag("TrafficAIVehicle")) engine.Destroy(vehicle);
}
