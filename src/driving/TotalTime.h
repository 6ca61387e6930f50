#pragma once
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Template.h"

#include <cstdint>
#include <utility>

class AudioPlayer;
class Image;
class Text;

// The logic of a result screen. When the screen starts (the frame after it was shown)
// it reads the outcome flags. After a win, 3 s of game time later, it shows the speed
// and task rewards, half a second later the time reward and the sum, adds the sum to
// "Gold" (held at the 32-bit limit) with a shower of coin images and shows the
// buttons. After a loss it takes 100 gold away (or what is left, if less), counting
// the balance down, and shows the buttons. Either way the timer counts up the
// time taken. The tally's own waits are in real time. Gold is always applied to the
// balance stored at the moment of writing, so a bonus payout landing meanwhile is kept.
class TotalTime : public Component {
public:
    Ref<GameObject> canvasObj;  // the result screen's canvas
    Ref<GameObject> GoldImg;    // where coin images appear (they become its children)
    Template gold_Img_Prefab;   // the coin image, with a CoinMover
    Ref<Text> mainCoins;        // gold balance on the screen
    Ref<Text> time_txt, Speed_txt, task_txt, total_txt;
    Ref<GameObject> buttons;   // hidden until the tally is done
    AudioClipRef rewardSound;  // loops while the coins fly
    Ref<AudioPlayer> ac;       // the screen's audio player
    int32_t totalGold = 0;
    int32_t totalReward = 0, timeReward = 0, speedReward = 0, taskReward = 0;
    Ref<GameObject> coin_Clone;  // the coin image spawned last

    void Start() override;

    // Switches the screen's canvas from a screen overlay to rendering through a camera.
    void ChangeCanvasMode();
    // Destroys every traffic vehicle ("TrafficAIVehicle").
    void DestroyAllClones();

    // The range [first, second) the time reward is drawn from for `minutes` taken.
    static std::pair<int32_t, int32_t> TimeRewardRange(float minutes);
    // The range [first, second) the speed reward is drawn from for a top speed in whole km/h.
    static std::pair<int32_t, int32_t> SpeedRewardRange(int32_t kmh);

private:
    // The win tally, top to bottom as the player sees it.
    Routine Tally();
    // The loss: the balance counted down by up to 100 gold.
    Routine DeductReward();
    void SpawnCoin();
    void WriteNumber(Ref<Text> TotalTime::*text, int32_t value);
    void WriteCoins(int32_t value);
    void StartShowTime();
};
