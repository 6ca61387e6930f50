/*
 * Runs the mission selection screen from one stored number, UnlockedMissions. BuildTiles turns it
 * into open and locked tiles and a default choice, and StartSteps then presents that choice, so
 * they run in this order both at startup and after an unlock. Clicks start routines that wait
 * before they act: a tile click changes `levelNum`, which the highlight, the typed objective and
 * the Select check read. A completed rewarded video raises the stored number where a mission is
 * still locked and rebuilds the screen.
 */
#include "MissionSelection.h"

#include "ads/AdNetwork.h"
#include "audio/AudioPlayer.h"
#include "core/GameController.h"
#include "core/Sequence.h"
#include "core/SoundController.h"
#include "core/StoreKeys.h"
#include "core/Utf8.h"
#include "engine/DevLog.h"
#include "engine/TypeTable.h"
#include "host/App.h"
#include "services/WayfarerAdsHelperClass.h"
#include "store/PlayerPrefs.h"
#include "ui/Image.h"
#include "ui/Text.h"

#include <algorithm>

namespace {
const auto meta = TypeTable<Missions_Meta>("Missions_Meta")
                      .Field("ref_lockImg", &Missions_Meta::ref_lockImg)
                      .Field("ref_VideoToUnlockText", &Missions_Meta::ref_VideoToUnlockText)
                      .Field("is_Available", &Missions_Meta::is_Available);

const auto table = TypeTable<MissionSelection>("MissionSelection")
                       .Field("vehicleControl_Screen", &MissionSelection::vehicleControl_Screen)
                       .Field("objectivePanel", &MissionSelection::objectivePanel)
                       .Field("objectives", &MissionSelection::objectives)
                       .Field("levelObjectiveText", &MissionSelection::levelObjectiveText)
                       .Field("clickedSprite", &MissionSelection::clickedSprite)
                       .Field("ref_total_missions", &MissionSelection::ref_total_missions)
                       .Field("loadingScreen", &MissionSelection::loadingScreen)
                       .Field("back1", &MissionSelection::back1)
                       .Field("back2", &MissionSelection::back2)
                       .Field("sound", &MissionSelection::sound)
                       .Field("ac", &MissionSelection::ac)
                       .Reading("availableMissions", &MissionSelection::availableMissions)
                       .Reading("totalAvailable_Mission", &MissionSelection::totalAvailable_Mission)
                       .Reading("levelNum", &MissionSelection::levelNum)
                       .Reading("previousInd", &MissionSelection::previousInd)
                       .Reading("totalUnlock", &MissionSelection::totalUnlock)
                       .Reading("temp", &MissionSelection::temp)
                       .Operation("ButtonClicked", &MissionSelection::ButtonClicked)
                       .Operation("ButtonInput", &MissionSelection::ButtonInput)
                       .Operation("UnlockLevelByVideo", &MissionSelection::UnlockLevelByVideo);

GameController& Registry(Engine& engine) { return GameController::Instance(engine); }

// Shows or hides an object of a tile's record, reporting it when it is missing.
void ShowTilePart(const Ref<GameObject>& part, bool shown, int tile, const char* field) {
    if (GameObject* object = part.Get()) return object->SetActive(shown);
    DevLog::Error("MissionSelection: ref_total_missions[{}].{} is absent", tile, field);
}
}  // namespace

// A negative number passed on would leave even tile 0 locked, since BuildTiles opens the tiles
// whose index is not above it.
int MissionSelection::StoredUnlocked() const {
    const int32_t stored = PlayerPrefs::GetInt(engine(), StoreKeys::UnlockedMissions);
    if (stored >= 0) return stored;
    DevLog::Warn("MissionSelection: the stored UnlockedMissions {} is below 0; mission 0 is open", stored);
    return 0;
}

void MissionSelection::Awake() { BuildTiles(); }

// With ten tiles and 3 stored, tiles 0 to 3 open, tile 4 shows its lock and the video text, tiles
// 5 to 9 just the lock, and `levelNum` is 3. With 12 stored, all ten open and `levelNum` is 9.
void MissionSelection::BuildTiles() {
    const int count = static_cast<int>(ref_total_missions.size());
    const int unlocked = StoredUnlocked();
    availableMissions = std::min(unlocked, count);
    levelNum = unlocked;
    if (count > 0 && unlocked >= count) {
        DevLog::Warn(
            "MissionSelection: the stored UnlockedMissions {} is past the last mission {}; every mission "
            "is open and the last one is chosen",
            unlocked, count - 1);
        levelNum = count - 1;
    }
    totalAvailable_Mission = 0;
    totalUnlock = 0;
    for (int i = 0; i < count; ++i) {
        Missions_Meta& tile = ref_total_missions[static_cast<size_t>(i)];
        tile.is_Available = i <= availableMissions;
        ShowTilePart(tile.ref_lockImg, !tile.is_Available, i, "ref_lockImg");
        ShowTilePart(tile.ref_VideoToUnlockText, i == availableMissions + 1, i, "ref_VideoToUnlockText");
        if (tile.is_Available) {
            // Ends as the index of the first locked tile, 4 when tiles 0 to 3 are open;
            // TileSequence compares the tapped tile with it.
            ++totalAvailable_Mission;
            ++totalUnlock;
        }
    }
}

void MissionSelection::Start() { StartSteps(); }

void MissionSelection::StartSteps() {
    Registry(engine()).ref_MissionSelection = this;
    // Must come before ChangeSprite, which plays the typing sound through `ac`. A player already
    // assigned is kept.
    if (!ac) ac = gameObject().GetComponent<AudioPlayer>();
    ChangeSprite();
    // MoveToNext decides by this copy and does not read the store again.
    temp = PlayerPrefs::GetInt(engine(), StoreKeys::UserAccount);
    const int count = static_cast<int>(ref_total_missions.size());
    if (totalUnlock > count) {
        totalUnlock = count;
    } else {
        // The highest open mission is the default choice.
        Registry(engine()).levelNum = totalUnlock - 1;
    }
    Sequence(*this).Show(&MissionSelection::objectivePanel);
}

// Listens for completed videos while enabled; OnDisable removes the handler under the same owner.
void MissionSelection::OnEnable() {
    if (AdNetwork* network = AdNetwork::Find(engine()))
        network->rewardedVideoCompleted.Add(*this, [this] { UnlockLevel(); });
}

void MissionSelection::OnDisable() {
    if (AdNetwork* network = AdNetwork::Find(engine())) network->rewardedVideoCompleted.Remove(*this);
}

void MissionSelection::ChangeSprite() {
    const Sequence s(*this);
    if (Image* highlight = s.Element(&MissionSelection::clickedSprite, levelNum))
        highlight->gameObject().SetActive(true);
    // Ends an objective still being typed; otherwise two routines would add their characters to
    // the same text.
    StopRoutine(c2);
    if (const std::string* text = s.Element(&MissionSelection::levelObjectiveText, levelNum)) {
        c2 = StartRoutine(PrintObjectives(*text));
    }
    if (AudioPlayer* player = s.Need(&MissionSelection::ac)) {
        player->clip = sound;
        player->Play();
    }
    // Choosing the same tile again must skip this, or the highlight just switched on would go off.
    if (previousInd != levelNum) {
        if (Image* highlight = s.Element(&MissionSelection::clickedSprite, previousInd)) {
            highlight->gameObject().SetActive(false);
        }
    }
    previousInd = levelNum;
}

// Holds its own copy of the text, as it runs on across many waits. An empty text clears the old
// objective, waits one step and stops the sound.
Routine MissionSelection::PrintObjectives(std::string text) {
    if (Text* shown = Sequence(*this).Need(&MissionSelection::objectives)) shown->text.clear();
    co_await Wait(typingStep);
    for (size_t at = 0; at < text.size();) {
        // Steps by whole UTF-8 characters so that no partial one is shown; if the text ends with
        // two bytes of a three-byte character, the length is limited to 2.
        const size_t length = std::min(Utf8CharacterLength(static_cast<unsigned char>(text[at])), text.size() - at);
        if (Text* shown = objectives.Get()) shown->text += text.substr(at, length);
        at += length;
        co_await Wait(typingStep);
    }
    // A routine stopped early does not get here, but ChangeSprite then starts the sound anew for
    // the next text.
    if (AudioPlayer* player = ac.Get()) player->Stop();
}

void MissionSelection::ButtonClicked(int missionNO) { StartRoutine(TileSequence(missionNO)); }

void MissionSelection::PlayClick() const {
    if (SoundController* sounds = Sequence(*this).Need<SoundController>()) sounds->_BtnSound();
}

Routine MissionSelection::TileSequence(int missionNO) {
    PlayClick();
    co_await Wait(buttonDelay);
    // Button 4 means tile 3. A locked tile becomes `levelNum` too, though it gets no highlight.
    levelNum = missionNO - 1;
    // Tapping the first locked mission opens it the next time the tiles are built.
    if (levelNum == totalAvailable_Mission) PlayerPrefs::SetInt(engine(), StoreKeys::UnlockedMissions, levelNum);
    Registry(engine()).levelNum = levelNum;
    if (IsAvailable(levelNum)) ChangeSprite();
}

void MissionSelection::ButtonInput(const std::string& data) { StartRoutine(SelectSequence(data)); }

Routine MissionSelection::SelectSequence(std::string name) {
    PlayClick();
    co_await Wait(buttonDelay);
    // The last tap may have left a locked tile in `levelNum`, so Select checks it, after the wait
    // so that a tap handled meanwhile counts.
    if (name != "Select" || !IsAvailable(levelNum)) co_return;
    co_await Wait(selectDelay);
    MoveToNext();
}

void MissionSelection::MoveToNext() {
    const Sequence s(*this);
    if (temp == 1) {
        // The first mission ever started from here goes by the driving controls screen.
        s.Show(&MissionSelection::vehicleControl_Screen);
        s.Hide(&MissionSelection::back1);
        s.Show(&MissionSelection::back2);
        s.Hide(&MissionSelection::objectivePanel);
        gameObject().SetActive(false);
        // Member and store both change to 2, so the next Select takes the loading branch, even
        // after StartSteps has read the value again.
        temp = 2;
        PlayerPrefs::SetInt(engine(), StoreKeys::UserAccount, temp);
    } else {
        s.Show(&MissionSelection::loadingScreen);
        s.Hide(&MissionSelection::objectivePanel);
        gameObject().SetActive(false);
    }
}

// Asks for the video and returns; the unlock follows later from the handler added in OnEnable. In
// the editor it is done at once, without a video.
void MissionSelection::UnlockLevelByVideo() {
    DevLog::Info("Enter");
    if (App::IsEditor()) {
        DevLog::Info("EditorEnter");
        return UnlockLevel();
    }
    if (!AdNetwork::Find(engine()))
        return DevLog::Warn("MissionSelection: there is no ads platform; no video is shown");
    WayfarerAdsHelperClass::ShowRewardedVideo(engine());
}

void MissionSelection::UnlockLevel() {
    {
        // The inner block ends the group before BuildTiles reads the new number.
        PlayerPrefs::Group unlock(engine());  // read and written as one
        // Of ten missions, a stored 3 becomes 4, while 9 stays, as `last` is 9.
        const int32_t stored = PlayerPrefs::GetInt(engine(), StoreKeys::UnlockedMissions);
        const int32_t last = static_cast<int32_t>(ref_total_missions.size()) - 1;
        // With every mission open, a video opens nothing more.
        if (stored < last) PlayerPrefs::SetInt(engine(), StoreKeys::UnlockedMissions, std::max(stored, -1) + 1);
    }
    // Tiles first: StartSteps needs the fresh `levelNum` and `totalUnlock`.
    BuildTiles();
    StartSteps();
}

// Goes by the flags of the last BuildTiles, not by the store, so a number just stored by
// TileSequence does not count yet. An index without a tile counts as locked.
bool MissionSelection::IsAvailable(int tile) const {
    const Missions_Meta* meta = Sequence(*this).Element(&MissionSelection::ref_total_missions, tile);
    return meta && meta->is_Available;
}
