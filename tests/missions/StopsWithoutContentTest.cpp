// Every stop and finish in a scene that holds none of their content: no registry,
// level scripts, cast, screens or truck. Each action reports what it missed and the
// sequences run to their end.
#include "EngineFixture.h"
#include "levels/Level_Instruction.h"
#include "missions/AccidentPoint.h"
#include "missions/EndPoint.h"
#include "missions/FuelStation.h"
#include "missions/HelpingPoint.h"
#include "missions/Level2_End.h"
#include "missions/Level3_End.h"
#include "missions/Level4_End.h"
#include "missions/Level5_End.h"
#include "missions/Level5_GasStation.h"
#include "missions/Level6End.h"
#include "missions/NextDestination.h"
#include "missions/PoliceStation.h"
#include "missions/TollPlazaStop.h"
#include "missions/Trigger.h"
#include "missions/level8_End.h"
#include "physics/BoxCollider.h"

namespace {

// Starts from an empty scene, so whatever a stop looks up is absent unless the test itself adds
// it.
class StopsWithoutContentTest : public EngineFixture {
protected:
    template <class Stop>
    Stop* Add(const char* name) {
        return scene.CreateObject(name)->AddComponent<Stop>();
    }

    Scene& scene = NewScene("Bare");
};

TEST_F(StopsWithoutContentTest, EveryStopAndFinishRunsItsSequenceReportingWhatItMisses) {
    // The order matters: the loop below casts entries 5, 6 and 8 to TollPlazaStop, AccidentPoint
    // and Level2_End with static_cast, which checks nothing at run time. Inserting or moving an
    // entry means changing those indices too.
    std::vector<Component*> stops = {Add<FuelStation>("Fuel"),       Add<NextDestination>("Destination"),
                                     Add<PoliceStation>("Police"),   Add<Level5_GasStation>("Gas"),
                                     Add<HelpingPoint>("Help"),      Add<TollPlazaStop>("Toll"),
                                     Add<AccidentPoint>("Accident"), Add<EndPoint>("EndPoint"),
                                     Add<Level2_End>("End2"),        Add<Level3_End>("End3"),
                                     Add<Level4_End>("End4"),        Add<Level5_End>("End5"),
                                     Add<Level6End>("End6"),         Add<level8_End>("End8")};
    // Kept out of the list because it boards the "Player" tag, while the stops in the list are
    // entered by the truck's collider.
    auto* boarding = Add<Trigger>("Boarding");
    GameObject* truck = scene.CreateObject("Truck");
    truck->tag = "Truck";
    auto* body = truck->AddComponent<BoxCollider>();
    GameObject* walker = scene.CreateObject("Driver");
    walker->tag = "Player";
    auto* feet = walker->AddComponent<BoxCollider>();

    // Six seconds of frames give the stops time to arm, since an entry before that is ignored.
    engine.RunFrames(6 * 60);
    for (Component* stop : stops) stop->OnTriggerEnter(*body);
    boarding->OnTriggerEnter(*feet);
    engine.RunFrames(20 * 60);
    // The chained scenes wait for lines that never come; make each step run anyway.
    for (int line = 1; line <= 4; ++line) {
        // Sets the line number by hand and then invokes the typer's handler, standing in for a
        // finished line. The 15 s after each round let the step it started run out before the next
        // number is set.
        static_cast<TollPlazaStop*>(stops[5])->dialogueIdex = line;
        static_cast<AccidentPoint*>(stops[6])->dialogueIdex = line;
        static_cast<Level2_End*>(stops[8])->dialogueIdex = line;
        Level_Instruction::typerHandler(engine).Invoke();
        engine.RunFrames(15 * 60);
    }

    EXPECT_GT(DevLog::CountLines("GameController: ref_AllStuff is absent"), 0);
    EXPECT_GT(DevLog::CountLines("GameController: ref_Level_3 is absent"), 0);
    EXPECT_GT(DevLog::CountLines("GameController: ref_UIFader is absent"), 0);
    EXPECT_GT(DevLog::CountLines("VehicleController is absent"), 0);
    EXPECT_GT(DevLog::CountLines("children[0] is absent"), 0);
    // A stop hides its own object as its last act, so one that is still active got stuck on
    // something absent.
    for (Component* stop : stops) EXPECT_FALSE(stop->gameObject().activeSelf()) << stop->gameObject().name;
}

}  // namespace
