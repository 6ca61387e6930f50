/*
 * Drives the steps of Sequence against the driving scene and checks both their effect and what
 * they log when content is missing. A probe component stands in for a mission: steps take pointers
 * to its members, or to members of the shared registries, and read the current value through them
 * at the moment of the call. A missing item makes its step do nothing beyond one report naming the
 * type and member, and the steps after it still run. LogCount therefore checks exact texts and
 * exact counts.
 */
#include "core/Sequence.h"

#include "audio/AudioPlayer.h"
#include "core/AllStuff.h"
#include "core/SaveData.h"
#include "core/SequenceSteps.h"
#include "core/SoundController.h"
#include "driving/DrivingFixture.h"
#include "driving/PlayerSelection.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/TypeTable.h"
#include "levels/Level_Instruction.h"
#include "minimap/MiniMap.h"
#include "physics/RigidBody.h"
#include "vehicle/DrivenVehicle.h"
#include "vehicle/VehicleController.h"

#include <glm/gtc/quaternion.hpp>

namespace {
// A scripted component of the kind the missions are made of: its own content plus
// the registry's.
class SequenceProbe : public Component {
public:
    // Stays null until the fixture assigns it, as do the other members here; several tests depend
    // on the ones left empty.
    Ref<GameObject> arrow;
    std::vector<Ref<GameObject>> drops;
    std::vector<std::string> lines;
    std::vector<AudioClipRef> voices;
    Template coin;
    SaveDataRef record;
};

// These strings are the names that appear in reports such as `SequenceProbe: drops[1] is absent`,
// so renaming one changes the expected log texts below.
const auto table = TypeTable<SequenceProbe>("SequenceProbe")
                       .Field("arrow", &SequenceProbe::arrow)
                       .Field("drops", &SequenceProbe::drops)
                       .Field("lines", &SequenceProbe::lines)
                       .Field("voices", &SequenceProbe::voices)
                       .Field("coin", &SequenceProbe::coin)
                       .Field("record", &SequenceProbe::record);

// Adds the probe to the loaded driving scene after one frame has run. Its `drops` list holds one
// real object and one null, which gives the tests a filled element, an empty one and, from index 2
// on, positions past the end.
class SequenceTest : public DrivingTest {
protected:
    SequenceTest() {
        engine.Frame();
        probe = Object("/Markers").AddComponent<SequenceProbe>();
        probe->arrow = &Object("/Markers/Start");
        probe->drops = {&Object("/Markers/Start"), nullptr};
    }
    SequenceProbe* probe = nullptr;
};

TEST_F(SequenceTest, ShowsAndHidesOwnAndRegisteredContentSkippingWhatIsMissing) {
    const Sequence s(*probe);
    // The members are handled one by one: the missing pause button is reported, and the truck
    // canvas listed after it is hidden all the same.
    s.Hide(&SequenceProbe::arrow, &AllStuff::miniMap, &AllStuff::pause_Btn, &AllStuff::truck_Canvas);
    EXPECT_FALSE(Shown("/Markers/Start"));
    EXPECT_FALSE(Shown("/Canvas/Driving/MiniMap"));
    EXPECT_FALSE(Shown("/Canvas/Driving/Controls"));  // after the missing pause button
    EXPECT_EQ(LogCount("AllStuff: pause_Btn is absent"), 1);

    s.Show(&SequenceProbe::drops, 0);
    EXPECT_TRUE(Shown("/Markers/Start"));
    s.Show(&SequenceProbe::drops, 1);  // an empty element
    s.Show(&SequenceProbe::drops, 4);
    // An empty element and an index past the end give the same kind of report. The size counts the
    // null entry too, hence 2.
    EXPECT_EQ(LogCount("SequenceProbe: drops[1] is absent (the list has 2)"), 1);
    EXPECT_EQ(LogCount("SequenceProbe: drops[4] is absent (the list has 2)"), 1);
    // A negative index is treated like one past the end: null is returned and the report shows the
    // index as given.
    EXPECT_EQ(s.Element(&SequenceProbe::drops, -1), nullptr);
    EXPECT_EQ(LogCount("SequenceProbe: drops[-1] is absent (the list has 2)"), 1);
}

TEST_F(SequenceTest, PlacesAtAMarkerWithItsWorldPositionThenRotation) {
    GameObject& marker = Object("/Markers/BeforeLake");
    // Gives the marker a position and a turn unlike the target's, so that both must have been
    // copied for the checks to pass.
    marker.transform.SetPosition({3.0f, 1.0f, 120.0f});
    marker.transform.SetEulerAngles({0.0f, 90.0f, 0.0f});
    const Sequence s(*probe);
    s.Place(&SequenceProbe::arrow, &marker);
    const Transform& placed = Object("/Markers/Start").transform;
    EXPECT_NEAR(glm::distance(placed.position(), glm::vec3(3.0f, 1.0f, 120.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(placed.eulerAngles().y, 90.0f, 1e-3f);

    // The missing marker belongs to AllStuff, so the report carries that name rather than the
    // probe's. The earlier position must survive the call.
    s.Place(&SequenceProbe::arrow, &AllStuff::lvl_1_truck_Pos);  // no marker: left where it is
    EXPECT_NEAR(glm::distance(placed.position(), glm::vec3(3.0f, 1.0f, 120.0f)), 0.0f, 1e-4f);
    EXPECT_EQ(LogCount("AllStuff: lvl_1_truck_Pos is absent"), 1);
}

TEST_F(SequenceTest, TheMinimapFollowsWhatItIsGiven) {
    const Sequence s(*probe);
    s.MapFollows(&SequenceProbe::arrow);  // the fixture has no map
    EXPECT_EQ(LogCount("GameController: ref_MiniMap is absent"), 1);
    auto* map = Object("/Canvas/Driving/MiniMap").AddComponent<MiniMap>();
    // The step looks the map up in the registry on every call, so the same Sequence object works
    // as soon as the reference is filled in.
    GameController::Instance(engine).ref_MiniMap = map;
    s.MapFollows(&SequenceProbe::arrow);
    EXPECT_EQ(map->target.Get(), &Object("/Markers/Start"));
}

TEST_F(SequenceTest, FreezesMutesAndReleasesTheTruck) {
    const Sequence s(*probe);
    auto& body = Get<RigidBody>("/Trucks/Truck0");
    auto& truck = Get<VehicleController>("/Trucks/Truck0");
    auto& engineSwitch = Get<DrivenVehicle>("/Trucks/Truck0");
    // ToggleEngine flips the switch rather than setting it, so the expected values are derived
    // from the state found here.
    const bool wasOn = engineSwitch.engineOn();

    s.ToggleEngine();
    s.Freeze();
    s.Mute();
    EXPECT_EQ(engineSwitch.engineOn(), !wasOn);
    // Freezing acts on the body's constraints and muting on the volume cap; neither is what
    // switches the engine, which has its own toggle above.
    EXPECT_TRUE(body.constraints.Has(BodyConstraints::FreezeAll));
    EXPECT_EQ(truck.engineVolumeCap, 0.0f);

    s.ToggleEngine();
    s.Release();
    s.RestoreEngineSound();
    EXPECT_EQ(engineSwitch.engineOn(), wasOn);
    // Release leaves no constraint bit set at all, not just the ones in FreezeAll.
    EXPECT_EQ(body.constraints.bits, 0u);
    EXPECT_FLOAT_EQ(truck.engineVolumeCap, 0.1f);
}

TEST_F(SequenceTest, MusicVolumeAndAnAbsentTyper) {
    const Sequence s(*probe);
    s.MusicVolume(0.3f);
    EXPECT_FLOAT_EQ(Get<AudioPlayer>("/Sound").volume(), 0.3f);

    probe->lines = {"Fill her up."};
    // The list has one element that holds no clip. Index 0 is thus within range and only the typer
    // is reported, while index 1 is past the end and is reported against the list.
    probe->voices = {AudioClipRef()};
    s.Say(&SequenceProbe::voices, &SequenceProbe::lines, 0);  // the fixture has no typer
    EXPECT_EQ(LogCount("GameController: ref_Level_Instruction is absent"), 1);
    s.Say(&SequenceProbe::voices, &SequenceProbe::lines, 1);
    EXPECT_EQ(LogCount("SequenceProbe: voices[1] is absent (the list has 1)"), 1);
}

TEST_F(SequenceTest, SaysALineThroughTheTyper) {
    GameObject* typerObject = engine.scenes.activeScene()->CreateObject("Typer");
    auto* typer = typerObject->AddComponent<Level_Instruction>();
    GameController::Instance(engine).ref_Level_Instruction = typer;
    probe->lines = {"Fill her up."};
    probe->voices = {AudioClipRef()};
    const Sequence s(*probe);
    s.Say(&SequenceProbe::voices, &SequenceProbe::lines, 0);
    EXPECT_TRUE(typer->typerRef.IsRunning());
    // Compares the total with the sum of two kinds: the typer built here may miss its text and its
    // audio, but nothing else may be reported absent.
    EXPECT_EQ(LogCount("is absent"), LogCount("instructionText is absent") + LogCount("ac is absent"));

    // StopSaying returns whether there was a line to stop, so true is expected only while the
    // typer is running.
    EXPECT_TRUE(s.StopSaying());
    EXPECT_FALSE(typer->typerRef.IsRunning());
    GameController::Instance(engine).ref_Level_Instruction = nullptr;
    EXPECT_FALSE(s.StopSaying());  // no typer: nothing to stop, and nothing to report
    EXPECT_EQ(LogCount("ref_Level_Instruction is absent"), 0);
}

// The layers above the vocabulary fill in its dialogue and truck steps; a step that
// none filled in is reported and does nothing.
TEST_F(SequenceTest, StepsOfTheLayersAboveAreRegisteredAndReportedWhenNot) {
    // Takes a copy of the step table. `Registered()` hands out the shared table itself, which the
    // next lines empty and which must be put back afterwards.
    const SequenceSteps filled = SequenceSteps::Registered();
    EXPECT_TRUE(filled.say && filled.stopSaying && filled.truckContainer && filled.bonusObjectives);

    SequenceSteps::Registered() = SequenceSteps{};
    const Sequence s(*probe);
    // This form of Say takes the clip and the text directly, so no probe list is involved and no
    // `is absent` report can come from one.
    s.Say(AudioClipRef(), "Fill her up.");
    EXPECT_FALSE(s.StopSaying());
    EXPECT_EQ(s.TruckContainer(), nullptr);
    s.BonusObjectives(10.0f, 50, 20.0f, 60);
    // Restored before the checks below. The table does not belong to an engine, so an emptied one
    // would carry over into later tests of the same run.
    SequenceSteps::Registered() = filled;
    for (const char* step : {"Say", "StopSaying", "TruckContainer", "BonusObjectives"}) {
        // One report for each unfilled step, under the step's own name. The calls that return
        // something fall back to false and null.
        EXPECT_EQ(LogCount(std::string("Sequence: no ") + step + " step is registered"), 1) << step;
    }
    EXPECT_EQ(LogCount("is absent"), 0);
}
}  // namespace

namespace {
TEST_F(SequenceTest, AComponentFoundSomeOtherWayIsReportedByItsType) {
    const Sequence s(*probe);
    // The pointer comes from a lookup and not from a member, so there is no member name to report
    // and the component type takes its place.
    EXPECT_EQ(s.Need(Object("/Markers").GetComponent<AudioPlayer>()), nullptr);
    EXPECT_EQ(LogCount("SequenceProbe: AudioPlayer is absent"), 1);
    auto& music = Get<AudioPlayer>("/Sound");
    EXPECT_EQ(s.Need(&music), &music);
    // Still one report in total: a component that is present passes through Need unchanged and
    // silently.
    EXPECT_EQ(LogCount("is absent"), 1);
}

TEST_F(SequenceTest, ChildrenOfTheOwnersObjectByIndex) {
    const Sequence s(*probe);
    // Indices start at 0, so 1 is the second and last child of /Markers. Both 2 and -1 fall
    // outside and give null with a report.
    EXPECT_EQ(s.Child(1), &Object("/Markers/BeforeLake"));
    EXPECT_EQ(s.Child(2), nullptr);
    EXPECT_EQ(s.Child(-1), nullptr);
    EXPECT_EQ(LogCount("SequenceProbe: children[2] is absent (the list has 2)"), 1);
    EXPECT_EQ(LogCount("SequenceProbe: children[-1] is absent (the list has 2)"), 1);
}

TEST_F(SequenceTest, ContentReachedThroughAnotherComponentIsTheOwnersNeed) {
    const Sequence s(*probe);
    GameController& registry = GameController::Instance(engine);
    // The report starts with the owner of the sequence, because the owner needed the content, and
    // then names the component and member on the way to it.
    EXPECT_EQ(s.Through(&GameController::ref_MiniMap), nullptr);
    EXPECT_EQ(LogCount("SequenceProbe: GameController.ref_MiniMap is absent"), 1);
    EXPECT_EQ(s.Through(&PlayerSelection::activePlayer), &Object("/Trucks/Truck0"));

    // The path is cut at its far end first, then at the registry reference in front of it. The
    // order matters: with the registry reference gone, `activePlayer` is never reached and could
    // not be reported.
    Get<PlayerSelection>("/Trucks").activePlayer = nullptr;
    EXPECT_EQ(s.Through(&PlayerSelection::activePlayer), nullptr);
    EXPECT_EQ(LogCount("SequenceProbe: PlayerSelection.activePlayer is absent"), 1);
    registry.ref_PlayerSelection = nullptr;
    EXPECT_EQ(s.Through(&PlayerSelection::activePlayer), nullptr);
    EXPECT_EQ(LogCount("SequenceProbe: GameController.ref_PlayerSelection is absent"), 1);
    // Each failed lookup logged one line and the successful one none: a broken path is reported at
    // the first missing link only.
    EXPECT_EQ(LogCount("is absent"), 3);
}
}  // namespace

namespace {
TEST_F(SequenceTest, TwoMembersThatMustNameOneObjectWarnWhenTheyDoNot) {
    const Sequence s(*probe);
    probe->arrow = &Object("/Canvas/Driving/MiniMap");
    EXPECT_TRUE(s.Same(&SequenceProbe::arrow, &AllStuff::miniMap));
    probe->arrow = &Object("/Markers/Start");
    // Same compares the objects the two members refer to and returns the result, so a caller can
    // react as well as read the warning.
    EXPECT_FALSE(s.Same(&SequenceProbe::arrow, &AllStuff::miniMap));
    EXPECT_EQ(LogCount("SequenceProbe: arrow is not the same object as AllStuff.miniMap"), 1);
}
}  // namespace

namespace {
TEST_F(SequenceTest, AMissingTemplateOrSettingsAssetIsNamedLikeAReference) {
    const Sequence s(*probe);
    // Need also accepts templates and settings assets, and an empty one is reported with the same
    // wording as an empty object reference.
    EXPECT_EQ(s.Need(&SequenceProbe::coin), nullptr);
    EXPECT_EQ(s.Need(&SequenceProbe::record), nullptr);
    EXPECT_EQ(LogCount("SequenceProbe: coin is absent"), 1);
    EXPECT_EQ(LogCount("SequenceProbe: record is absent"), 1);
    probe->record = std::make_shared<SaveData>();
    // What comes back is the raw pointer of the shared asset; the probe's `record` keeps owning
    // it.
    EXPECT_EQ(s.Need(&SequenceProbe::record), probe->record.get());
}
}  // namespace
