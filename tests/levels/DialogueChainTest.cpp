/*
 * Checks that a DialogueChain says its lines one at a time, each set off by the typer's completion
 * event, and reports the end a single time.
 */
#include "TyperFixture.h"
#include "engine/DevLog.h"
#include "levels/DialogueChain.h"

namespace {

class DialogueChainTest : public TyperTest {
protected:
    // The object stays inactive until its lines, panel and listener are set, so the chain never
    // becomes active half configured.
    DialogueChain* MakeChain(std::vector<std::string> lines) {
        GameObject* object = scene.CreateObject("Chain");
        object->SetActive(false);
        auto* chain = object->AddComponent<DialogueChain>();
        chain->lines = std::move(lines);
        chain->dialogue_Panel = &text->gameObject();
        chain->onFinished.AddListener([this] { ++finished; });
        object->SetActive(true);
        return chain;
    }
    int finished = 0;
};

// The index counts lines begun and one step more for the end: with two lines it goes 1, 2, 3.
TEST_F(DialogueChainTest, SaysEachLineOnTheNextEventAndFinishesOnce) {
    DialogueChain* chain = MakeChain({"One.", "Two."});
    engine.Frame();  // the scene start says line one
    EXPECT_EQ(chain->dialogueIdex, 1);
    EXPECT_TRUE(typer->typerRef.IsRunning());
    RunUntil(10.0);  // lines without clips end 1 s after their typing
    EXPECT_EQ(chain->dialogueIdex, 3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(text->gameObject().activeSelf());
    Level_Instruction::typerHandler(engine).Invoke();  // a stray event after the end
    EXPECT_EQ(finished, 1);
}

// The chain is switched off before the first frame, so an index of 0 means that not even line one
// was said.
TEST_F(DialogueChainTest, StopsListeningWhenDisabled) {
    DialogueChain* chain = MakeChain({"One."});
    chain->gameObject().SetActive(false);
    engine.Frame();
    EXPECT_EQ(chain->dialogueIdex, 0);
}

}  // namespace
