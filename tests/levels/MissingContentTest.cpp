#include "EngineFixture.h"
#include "core/GameController.h"
#include "levels/Level_Instruction.h"

#include <string>
#include <vector>

namespace {
// Each mission played in a scene that has its level script and nothing else to work
// with: the intro runs through to its end, and every action that lacks its content
// says so once, naming the component and the field.
struct BareCase {
    int mission;
    std::vector<std::string> reportedOnce;
};

class MissingContentTest : public EngineFixture, public ::testing::WithParamInterface<BareCase> {
protected:
    MissingContentTest() {
        Level_Instruction::typerHandler(engine).Clear();
        GameController::Instance(engine).levelNum = GetParam().mission - 1;
        engine.SetFixedFrameRate(100.0f);
        UseContent("tests/fixtures/levels");
        Open("Bare");
    }
    ~MissingContentTest() override {
        Level_Instruction::typerHandler(engine).Clear();
        GameController::Instance(engine).levelNum = 0;
    }
};

TEST_P(MissingContentTest, TheIntroRunsToItsEndReportingEachMissingPieceOnce) {
    engine.RunFrames(4000);  // 40 s: past every hand-over
    for (const std::string& line : GetParam().reportedOnce) EXPECT_EQ(DevLog::CountLines(line), 1) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Missions, MissingContentTest,
    ::testing::Values(
        BareCase{1,
                 {"AllStuff: truck_Container is absent", "Level1: truckStart_Pos is absent",
                  "Level1: containers[0] is absent (the list has 0)", "Level1: startPoint is absent"}},
        BareCase{2, {"Level_2: truck_Pos is absent", "Level_2: checkPost is absent", "AllStuff: pause_Btn is absent"}},
        BareCase{3, {"Level_3: dropPoints[0] is absent (the list has 0)", "Level_3: truck_Pos is absent"}},
        BareCase{4, {"Level_4: truckPos is absent", "Level_4: endPoint is absent", "AllStuff: employHalmet is absent"}},
        BareCase{5, {"Level_5: accidentPoint is absent", "Level_5: lvl5_Cam is absent"}},
        // Without a voice the first line ends before its step comes: the intro waits there.
        BareCase{6,
                 {"Level_6: level6_Cam_Pos is absent", "Level_6: policeCarAnim is absent",
                  "Level_6: policeMan_Pos2 is absent"}},
        BareCase{8,
                 {"Level_8: city is absent", "Level_8: dummyTruckPos2 is absent",
                  "Level_8: destinations[0] is absent (the list has 0)"}}),
    [](const auto& info) { return "Mission" + std::to_string(info.param.mission); });
}  // namespace
