/*
 * Pays out one reward per waiting period and leads the player through a list of days. Start reads
 * the stored due date, and Update compares the clock with it every frame to switch between the
 * claim button and a countdown. A claim runs through StartCounter, which stores the next due date,
 * moves the offered day on, repaints the days and adds the gold inside one group of writes, with
 * RewardHandler showing the outcome. ButtonId has to come before StartCounter, since it selects
 * the record that is paid. `FutureDate` and `canClaimReward` are shared by the frame update and
 * the claim.
 */
#include "Daily_Reward.h"

#include "TopBar.h"
#include "audio/AudioPlayer.h"
#include "core/GameController.h"
#include "core/Sequence.h"
#include "core/SoundController.h"
#include "core/StoreKeys.h"
#include "engine/DevLog.h"
#include "engine/TypeTable.h"
#include "host/App.h"
#include "host/LocalClock.h"
#include "store/PlayerPrefs.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {
using Self = Daily_Reward;

std::string Iso(double moment) { return LocalClock::ToIso(moment); }

const auto table = TypeTable<Self>("Daily_Reward")
                       .Field("ref_Get_Daily_Bonus", &Self::ref_Get_Daily_Bonus)
                       .Field("Daily_Bonus_Dialouge", &Self::Daily_Bonus_Dialouge)
                       .Field("Reward_Dialouge", &Self::Reward_Dialouge)
                       .Field("Congrats_Reward_Text_Heading", &Self::Congrats_Reward_Text_Heading)
                       .Field("Congrats_Reward_Text_Description", &Self::Congrats_Reward_Text_Description)
                       .Field("Failed_Reward_Text_Heading", &Self::Failed_Reward_Text_Heading)
                       .Field("Failed_Reward_Text_Description", &Self::Failed_Reward_Text_Description)
                       .Field("Reward_Image", &Self::Reward_Image)
                       .Field("bg_Reward_Img", &Self::bg_Reward_Img)
                       .Field("Daily_Reward_Button", &Self::Daily_Reward_Button)
                       .Field("claim_reward_text", &Self::claim_reward_text)
                       .Field("remaining_Time", &Self::remaining_Time)
                       .Field("timer_text", &Self::timer_text)
                       .Property<std::string>("FutureDate", [](const Self& d) { return Iso(d.FutureDate); })
                       .Property<std::string>("CurrentDate", [](const Self& d) { return Iso(d.CurrentDate); })
                       .Property<std::string>("TempFutureDate", [](const Self& d) { return Iso(d.TempFutureDate); })
                       .Reading("canClaimReward", &Self::canClaimReward)
                       .Reading("isrewardClaimed", &Self::isrewardClaimed)
                       .Reading("isRewardedDialougeActive", &Self::isRewardedDialougeActive)
                       .Reading("button_Clicked_Id", &Self::button_Clicked_Id)
                       .Reading("stringFutureDate", &Self::stringFutureDate)
                       .Reading("i_Years", &Self::i_Years)
                       .Reading("i_Months", &Self::i_Months)
                       .Reading("i_Days", &Self::i_Days)
                       .Reading("i_Hours", &Self::i_Hours)
                       .Reading("i_Minutes", &Self::i_Minutes)
                       .Reading("i_Seconds", &Self::i_Seconds)
                       .Reading("s_Years", &Self::s_Years)
                       .Reading("s_Months", &Self::s_Months)
                       .Reading("s_Days", &Self::s_Days)
                       .Reading("s_Hours", &Self::s_Hours)
                       .Reading("s_Minutes", &Self::s_Minutes)
                       .Reading("s_Seconds", &Self::s_Seconds)
                       .Reading("coins", &Self::coins)
                       .Operation("ButtonId", &Self::ButtonId)
                       .Operation("StartCounter", &Self::StartCounter)
                       .Operation("ButtonClicked", &Self::ButtonClicked);

GameController& Registry(Engine& engine) { return GameController::Instance(engine); }

// A field of a day's record, or null after reporting it as missing.
template <class T>
T* DayPart(const Ref<T>& part, size_t day, const char* field) {
    // Reports and still returns null, so the callers test the result and carry on with the rest of
    // the day's record.
    if (!part) DevLog::Error("Daily_Reward: ref_Get_Daily_Bonus[{}].{} is absent", day, field);
    return part.Get();
}

// Every frame: missing content was reported once when the panel started.
void ShowQuietly(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
template <class T>
void ShowQuietly(const Ref<T>& part, bool shown) {
    if (T* component = part.Get()) component->gameObject().SetActive(shown);
}
}  // namespace

// Stands for "no waiting period": the present time is later than year 1, so Update offers a claim
// at once.
const double Daily_Reward::earliest = LocalClock::FromCivil({1, 1, 1, 0, 0, 0});

void Daily_Reward::Start() {
    button_Clicked_Id = 0;
    // True means that no dialog of a successful claim is open. RewardHandler clears it on a payout
    // and "Ok" sets it again; Update refreshes the countdown only while it holds.
    isRewardedDialougeActive = true;
    const Sequence s(*this);
    s.Hide(&Self::Reward_Dialouge);
    SwitchRewardImage(false);
    s.Hide(&Self::bg_Reward_Img);
    ReadFutureDate();
    CurrentDate = App::Now(engine());
    CheckDailyBonus();
    ReportMissingFrameContent();
    Registry(engine()).ref_Daily_Reward = this;
}

void Daily_Reward::ReadFutureDate() {
    stringFutureDate = PlayerPrefs::GetString(engine(), StoreKeys::FutureDate);
    double parsed = earliest;
    // An empty string means no date is kept, which is normal and passes without a warning. Text
    // that does not parse is reported and then treated the same way.
    if (!stringFutureDate.empty() && !LocalClock::ParseIso(stringFutureDate, parsed)) {
        DevLog::Warn("Daily_Reward: the stored FutureDate \"{}\" is no date-time; a reward can be claimed now",
                     stringFutureDate);
        parsed = earliest;
    }
    FutureDate = TempFutureDate = parsed;
}

void Daily_Reward::ReportMissingFrameContent() const {
    const Sequence s(*this);
    // Called only for the report that Need makes; the pointers are not used here, and Update looks
    // the parts up again without reporting.
    s.Need(&Self::claim_reward_text);
    s.Need(&Self::remaining_Time);
    s.Need(&Self::timer_text);
    s.Need(&Self::Daily_Reward_Button);
}

void Daily_Reward::Update() {
    CurrentDate = App::Now(engine());
    // Strictly later: at the exact due moment the wait still holds. StartCounter's own check uses
    // <= on the same two values, so the two agree on that moment.
    if (CurrentDate > FutureDate) {
        canClaimReward = true;
        ShowQuietly(claim_reward_text, true);
        ShowQuietly(remaining_Time, false);
        ShowQuietly(timer_text, false);
        ShowQuietly(Daily_Reward_Button.Get(), true);
        if (GameObject* claim = Daily_Reward_Button.Get()) {
            if (Button* button = claim->GetComponent<Button>()) button->interactable = true;
        }
    } else {
        // Claimed (or not yet due): the "Ready!" badge goes until the next reward is due.
        ShowQuietly(Daily_Reward_Button.Get(), false);
        // While the dialog of a paid claim is open, the texts stay as they were; the countdown
        // appears once "Ok" has set the flag.
        if (!isRewardedDialougeActive) return;
        ShowQuietly(claim_reward_text, false);
        ShowQuietly(remaining_Time, true);
        ShowQuietly(timer_text, true);
        if (Text* text = timer_text.Get()) text->text = CountdownText(FutureDate - CurrentDate);
        // Decided anew every frame, so a clock that is set back before the due date withdraws the
        // claim again.
        canClaimReward = false;
    }
}

std::string Daily_Reward::CountdownText(double seconds) {
    // The fraction is cut off and the parts get no leading zeros: 3725.9 s becomes 3725, which is
    // 1 hour, 2 minutes and 5 seconds, shown as "1:2:5". Hours are taken modulo 24, so whole days
    // do not appear.
    const long long whole = static_cast<long long>(seconds);
    return std::to_string(whole / 3600 % 24) + ":" + std::to_string(whole / 60 % 60) + ":" + std::to_string(whole % 60);
}

// addInventory pays from the record with this index, so the id must be set before StartCounter
// runs; Start resets it to 0.
void Daily_Reward::ButtonId(int iD) { button_Clicked_Id = iD; }

void Daily_Reward::PlayClick() const {
    if (SoundController* sounds = Sequence(*this).Need<SoundController>()) sounds->_BtnSound();
}

void Daily_Reward::StartCounter(int hours) {
    PlayClick();
    // Too early: the dialog opens with its failure texts, and neither the store nor the offered
    // day is touched.
    if (!canClaimReward) {
        isrewardClaimed = false;
        return RewardHandler();
    }
    // The claim's date, the next day offered and the gold are kept together or not at all.
    PlayerPrefs::Group claimWrites(engine());
    // Checked again inside the group, which holds the store's write lock: a claim made
    // by another copy of the game since this panel read the date is not paid twice.
    double claimedUntil = earliest;
    // A stored date that does not parse counts as no claim, and the payout goes on. If it does
    // parse and has not passed, the period is already taken.
    if (LocalClock::ParseIso(PlayerPrefs::GetString(engine(), StoreKeys::FutureDate), claimedUntil) &&
        App::Now(engine()) <= claimedUntil) {
        // The stored date replaces this panel's older one, so Update counts down to the claim that
        // stands.
        FutureDate = TempFutureDate = claimedUntil;
        canClaimReward = false;
        isrewardClaimed = false;
        return RewardHandler();
    }
    PlayerPrefs::SetString(engine(), StoreKeys::FutureDate, "");
    // The waiting period is added in seconds: 24 hours add 86400. The result is split into the i_
    // fields, from which SetDate builds the due date, so they must be filled before that call.
    const CivilTime claim = LocalClock::ToCivil(App::Now(engine()) + hours * 3600.0);
    i_Years = claim.year;
    i_Months = claim.month;
    i_Days = claim.day;
    i_Hours = claim.hour;
    i_Minutes = claim.minute;
    i_Seconds = claim.second;
    s_Years = std::to_string(i_Years);
    s_Months = std::to_string(i_Months);
    s_Days = std::to_string(i_Days);
    s_Hours = std::to_string(i_Hours);
    s_Minutes = std::to_string(i_Minutes);
    s_Seconds = std::to_string(i_Seconds);
    SetDate();
    // Must run before CheckDailyBonus, which paints the days from the index this call moves on.
    // With seven days and day 2 claimed, the stored index becomes 3, so days 0 to 2 turn claimed
    // and day 3 can be pressed. The payout can still come last because it goes by
    // `button_Clicked_Id`, not by the moved index.
    HandlingTheBonuses();
    CheckDailyBonus();
    addInventory("Coins");
    // One claim per waiting period: a second press while the result dialog is still
    // open gets the too-early answer, not a second payout.
    canClaimReward = false;
}

void Daily_Reward::SetDate() {
    FutureDate = LocalClock::FromCivil({i_Years, i_Months, i_Days, i_Hours, i_Minutes, i_Seconds});
    PlayerPrefs::SetString(engine(), StoreKeys::FutureDate, Iso(FutureDate));
    // What was stored is what counts: it is read back as the next launch will read it.
    stringFutureDate = PlayerPrefs::GetString(engine(), StoreKeys::FutureDate);
    // If the text read back does not parse, `FutureDate` keeps the moment computed above, and the
    // wait still holds for this session.
    if (LocalClock::ParseIso(stringFutureDate, TempFutureDate)) FutureDate = TempFutureDate;
}

int Daily_Reward::OfferedDay() const {
    const int32_t stored = PlayerPrefs::GetInt(engine(), StoreKeys::CurrentItem);
    const auto days = static_cast<int32_t>(ref_Get_Daily_Bonus.size());
    // With seven days, 0 to 6 pass, while 7 or a negative number is reported and becomes 0. With
    // an empty list there is nothing to compare against, so a stored number that is not negative
    // is returned as it is.
    if (stored >= 0 && (stored < days || days == 0)) return stored;
    DevLog::Warn("Daily_Reward: the stored CurrentItem {} names none of the {} days; day 0 is offered", stored, days);
    return 0;
}

void Daily_Reward::HandlingTheBonuses() {
    const int day = OfferedDay();
    const int last = static_cast<int>(ref_Get_Daily_Bonus.size()) - 1;
    // The round starts over after the last day: of seven days, 5 leads to 6 and 6 leads to 0. An
    // empty list makes `last` -1, so 0 is stored.
    PlayerPrefs::SetInt(engine(), StoreKeys::CurrentItem, day >= last ? 0 : day + 1);
    // Set before the call because RewardHandler chooses between congratulation and refusal by this
    // flag alone.
    isrewardClaimed = true;
    RewardHandler();
}

void Daily_Reward::RewardHandler() {
    const Sequence s(*this);
    s.Show(&Self::Reward_Dialouge);
    SwitchRewardImage(isrewardClaimed);
    if (isrewardClaimed) {
        // Both outcomes share one dialog that keeps its state between openings, so each branch
        // also hides what the other one showed.
        s.Show(&Self::bg_Reward_Img, &Self::Congrats_Reward_Text_Heading, &Self::Congrats_Reward_Text_Description);
        s.Hide(&Self::Failed_Reward_Text_Heading, &Self::Failed_Reward_Text_Description);
        isRewardedDialougeActive = false;
    } else {
        s.Hide(&Self::bg_Reward_Img, &Self::Congrats_Reward_Text_Heading, &Self::Congrats_Reward_Text_Description);
        s.Show(&Self::Failed_Reward_Text_Heading, &Self::Failed_Reward_Text_Description);
    }
}

void Daily_Reward::SwitchRewardImage(bool on) {
    Image* image = Sequence(*this).Need(&Self::Reward_Image);
    if (!image) return;
    image->SetEnabled(on);
    // The player on the picture's object is optional; it is switched together with the picture, so
    // a refusal leaves both off.
    if (AudioPlayer* sound = image->gameObject().GetComponent<AudioPlayer>()) sound->SetEnabled(on);
}

void Daily_Reward::CheckDailyBonus() {
    const int offered = OfferedDay();
    for (size_t i = 0; i < ref_Get_Daily_Bonus.size(); ++i) {
        const Get_Daily_Bonus& day = ref_Get_Daily_Bonus[i];
        const bool isOffered = static_cast<int>(i) == offered;
        // A day without a button is reported and skipped, but its label is still written.
        if (Button* button = DayPart(day.bonus_Button, i, "bonus_Button")) {
            button->interactable = isOffered;
            // The offered day's optional "Offered" mark (a frame and an arrow) shows it without colour.
            if (GameObject* mark = button->gameObject().FindChild("Offered")) mark->SetActive(isOffered);
        }
        if (Text* label = DayPart(day.bonus_day_Text, i, "bonus_day_Text")) label->text = day.bonus_day_string;
    }
    changeSprite(offered);
}

void Daily_Reward::changeSprite(int offered) {
    for (size_t i = 0; i < ref_Get_Daily_Bonus.size(); ++i) {
        const Get_Daily_Bonus& day = ref_Get_Daily_Bonus[i];
        // Days before the offered one count as claimed: with day 3 offered these are 0, 1 and 2,
        // and with day 0 offered there are none.
        const bool claimed = static_cast<int>(i) < offered;
        // Fetched without a report, because CheckDailyBonus has just named the missing buttons
        // before calling this.
        Button* button = day.bonus_Button.Get();
        Image* look = button ? button->gameObject().GetComponent<Image>() : nullptr;
        if (button && !look) DevLog::Error("Daily_Reward: ref_Get_Daily_Bonus[{}].bonus_Button has no Image", i);
        if (look) look->sprite = claimed ? day.claim_Sprite : day.noraml_Sprite;
        // A day's optional "Claimed" mark (a tick and a word) tells claimed days apart without colour.
        if (GameObject* mark = button ? button->gameObject().FindChild("Claimed") : nullptr) mark->SetActive(claimed);
        if (claimed) {
            // Each claimed day overwrites the picture of the one before, so the last one stays:
            // with day 3 offered, the dialog gets day 2's reward.
            if (Image* reward = Sequence(*this).Need(&Self::Reward_Image)) reward->sprite = day.reward_Sprite;
        }
    }
}

void Daily_Reward::addInventory(const std::string& ItemName) {
    const Sequence s(*this);
    const Get_Daily_Bonus* day = s.Element(&Self::ref_Get_Daily_Bonus, button_Clicked_Id);
    if (!day) return;
    const int32_t amount = day->bonus_Quantity;
    DevLog::Info(" coins added successfully :) " + std::to_string(amount));
    // "Coins" is the only item that is paid; another name ends here with just the log entry.
    if (ItemName != "Coins") return;
    // StartCounter calls this while its write group is open, so the gold is kept together with the
    // new date and day. The value returned goes to the top bar, whose absence does not affect the
    // payout.
    coins = PlayerPrefs::AddInt(engine(), StoreKeys::Gold, amount);
    if (TopBar* bar = s.Need<TopBar>()) bar->ShowGold(coins);
}

void Daily_Reward::ButtonClicked(const std::string& name) { StartRoutine(butttonClick(name)); }

// The name is a copy because the routine resumes after the delay, when the caller's string may be
// gone.
Routine Daily_Reward::butttonClick(std::string name) {
    PlayClick();
    co_await Wait(buttonDelay);
    const Sequence s(*this);
    if (name == "Back") {
        TopBar* bar = Registry(engine()).ref_TopBar.Get();
        GameObject* showroom = bar ? bar->TruckSelection.Get() : nullptr;
        // The canvas mode is put back only when the showroom is really visible, parents included;
        // elsewhere "Back" just closes the panel.
        if (showroom && showroom->activeInHierarchy()) {
            // The gift button drew the canvas over the screen to show the panel above the showroom.
            if (Canvas* canvas = s.Need(&TopBar::MainCanvas)) canvas->renderMode = Canvas::RenderMode::Camera;
        }
        s.Hide(&Self::Daily_Bonus_Dialouge);
    } else if (name == "Ok") {
        s.Hide(&Self::Reward_Dialouge);
        // Lets Update show the countdown again after a paid claim; after a refusal the flag was
        // not cleared, so this changes nothing.
        isRewardedDialougeActive = true;
    }
}
