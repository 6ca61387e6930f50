#pragma once
#include "Get_Daily_Bonus.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

class Image;
class Text;

// The daily bonus panel of "Main_Menu" (this component sits on it): a row of day
// buttons, each paying its gold. One bonus may be claimed per waiting period: a claim
// pays the offered day's gold, stores the moment of the next possible claim
// ("FutureDate") and moves the offer on to the next day ("CurrentItem"), back to the
// first after the last. While waiting the panel counts down the hours, minutes and
// seconds of the current day left; once the moment has passed it says a reward can
// be claimed. Times are local clock seconds since 1970 (whole seconds once stored);
// the stored text is "2026-12-24T10:00:00", and an empty or unreadable one means a
// claim is possible. Registers as the registry's `ref_Daily_Reward` when it starts.
class Daily_Reward : public Component {
public:
    std::vector<Get_Daily_Bonus> ref_Get_Daily_Bonus;  // the day buttons in order
    Ref<GameObject> Daily_Bonus_Dialouge;              // the panel
    Ref<GameObject> Reward_Dialouge;                   // the result of a claim attempt
    Ref<Text> Congrats_Reward_Text_Heading;
    Ref<Text> Congrats_Reward_Text_Description;
    Ref<Text> Failed_Reward_Text_Heading;
    Ref<Text> Failed_Reward_Text_Description;
    Ref<Image> Reward_Image;  // the claimed reward; a sound on its object plays when it is switched on
    Ref<GameObject> bg_Reward_Img;
    Ref<GameObject> Daily_Reward_Button;  // shown and clickable whenever a claim is possible
    Ref<Text> claim_reward_text;
    Ref<Text> remaining_Time;
    Ref<Text> timer_text;  // the countdown, "23:5:9"

    double FutureDate = 0.0;   // the next claim is possible after this moment
    double CurrentDate = 0.0;  // now, refreshed every frame
    bool canClaimReward = false;
    bool isrewardClaimed = false;           // the last claim attempt succeeded
    bool isRewardedDialougeActive = false;  // false from a successful claim until "Ok"
    int32_t button_Clicked_Id = 0;
    std::string stringFutureDate;  // the stored claim time as read
    double TempFutureDate = 0.0;   // ... and as parsed
    int32_t i_Years = 0, i_Months = 0, i_Days = 0, i_Hours = 0, i_Minutes = 0, i_Seconds = 0;
    std::string s_Years, s_Months, s_Days, s_Hours, s_Minutes, s_Seconds;
    int32_t coins = 0;  // the gold after the last claim

    static constexpr float buttonDelay = 0.1f;  // seconds from click to action
    // What an unreadable or missing claim time reads as: 0001-01-01 00:00:00.
    static const double earliest;

    void Start() override;
    void Update() override;

    // The day button `iD` was pressed.
    void ButtonId(int iD);
    // A claim attempt with a waiting period of `hours`.
    void StartCounter(int hours);
    // "Back" closes the panel, "Ok" the result dialog; other names only click.
    void ButtonClicked(const std::string& name);

    // Refreshes the day buttons from the stored "CurrentItem".
    void CheckDailyBonus();
    // Pays the gold of day `button_Clicked_Id` ("Coins").
    void addInventory(const std::string& ItemName);
    // The countdown text for `seconds` left: hours within the day, minutes, seconds.
    static std::string CountdownText(double seconds);

private:
    Routine butttonClick(std::string name);
    void ReadFutureDate();
    void SetDate();
    void HandlingTheBonuses();
    void RewardHandler();
    // Days before `offered` look claimed (the result shows the last of their rewards),
    // the others normal.
    void changeSprite(int offered);
    void SwitchRewardImage(bool on);
    // The stored "CurrentItem", or day 0 (logged) when it names no day.
    int OfferedDay() const;
    void ReportMissingFrameContent() const;
    void PlayClick() const;
};
