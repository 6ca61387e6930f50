#pragma once
#include "Missions_Meta.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

class AudioPlayer;
class Image;
class Text;

// The mission tiles of "Level_Selection". Missions up to the stored "UnlockedMissions"
// are open, the next one offers to unlock it by watching a rewarded video, later ones
// show a lock. Choosing an open tile highlights it and types its objective with a
// typing sound; "Select" starts the chosen mission, the very first time through the
// driving controls screen, afterwards through the loading screen. Missions are
// numbered from 0; the tile buttons pass their number from 1. Registers as the
// registry's `ref_MissionSelection` when it starts. Button actions come 0.1 s of game
// time after the click.
class MissionSelection : public Component {
public:
    Ref<GameObject> vehicleControl_Screen;  // the driving controls screen
    Ref<GameObject> objectivePanel;
    Ref<Text> objectives;                           // the typed objective
    std::vector<std::string> levelObjectiveText;    // one per mission
    std::vector<Ref<Image>> clickedSprite;          // highlight of each mission's tile
    std::vector<Missions_Meta> ref_total_missions;  // one per tile: the mission count
    Ref<GameObject> loadingScreen;                  // loads the gameplay scene
    Ref<GameObject> back1;                          // the back button of mission selection
    Ref<GameObject> back2;                          // the back button of the controls screen
    int32_t availableMissions = 0;                  // highest unlocked mission index
    int32_t totalAvailable_Mission = 0;             // unlocked missions counted when the tiles were built
    int32_t levelNum = 0;                           // the tile last chosen
    int32_t previousInd = 0;                        // the tile whose highlight is shown
    int32_t totalUnlock = 0;                        // unlocked missions, for the default choice
    int32_t temp = 0;                               // "UserAccount" when the screen started
    RoutineHandle c2;                               // the objective being typed
    Ref<AudioPlayer> ac;                            // this screen's audio player
    AudioClipRef sound;                             // the typing sound

    static constexpr float buttonDelay = 0.1f;  // seconds from click to action
    static constexpr float selectDelay = 0.3f;  // further seconds before "Select" goes on
    static constexpr float typingStep = 0.01f;  // seconds per typed character

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Tile `missionNO` (from 1).
    void ButtonClicked(int missionNO);
    // "Select"; other names do nothing.
    void ButtonInput(const std::string& data);
    // The video-unlock button: shows a rewarded video, whose completion unlocks the
    // next mission.
    void UnlockLevelByVideo();
    // A completed video: one more mission open, tiles and default choice rebuilt.
    void UnlockLevel();

    // Builds the tiles from the stored "UnlockedMissions".
    void BuildTiles();
    // Highlights tile `levelNum` and types its objective.
    void ChangeSprite();
    // Starts tile `levelNum`: the controls screen the first time, else the loading screen.
    void MoveToNext();

private:
    void StartSteps();
    Routine TileSequence(int missionNO);
    Routine SelectSequence(std::string name);
    Routine PrintObjectives(std::string text);
    bool IsAvailable(int tile) const;
    void PlayClick() const;
    int StoredUnlocked() const;
};
