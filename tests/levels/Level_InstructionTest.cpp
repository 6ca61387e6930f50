#include "TyperFixture.h"
#include "core/GameController.h"
#include "engine/DevLog.h"

#include <algorithm>

namespace {

struct LineCase {
    const char* name;
    int characters;
    float clipSeconds;  // < 0: no clip
    double fires;       // game seconds
};

class TyperTiming : public TyperTest, public ::testing::WithParamInterface<LineCase> {};

// One second after the later half, or after the earlier one when both end within a second.
TEST_P(TyperTiming, EventFiresAtTheFirstCheckThatFindsBothHalvesDone) {
    const LineCase c = GetParam();
    TyperListener* listener = AddListener();
    engine.Frame();  // the scene starts: one call at time 0.01 for the scene start
    listener->calls.clear();
    const double start = engine.clock.time;
    Say(Characters(c.characters), c.clipSeconds < 0 ? nullptr : Clip(c.clipSeconds));

    RunUntil(start + c.fires - 0.01);
    EXPECT_TRUE(listener->calls.empty()) << "fired early";
    EXPECT_EQ(text->text, Characters(c.characters)) << "the text stays up until the event";
    engine.Frame();
    ASSERT_EQ(listener->calls.size(), 1u);
    EXPECT_NEAR(listener->calls[0] - start, c.fires, 1e-6);
    EXPECT_EQ(text->text, "");
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_EQ(typer->count, 0);
}

INSTANTIATE_TEST_SUITE_P(Lines, TyperTiming,
                         ::testing::Values(LineCase{"Twenty_2_5s", 20, 2.5f, 3.5}, LineCase{"Empty_2s", 0, 2.0f, 3.0},
                                           LineCase{"Hundred_3s", 100, 3.0f, 7.05},
                                           LineCase{"NoClip_Twenty", 20, -1.0f, 2.25},
                                           LineCase{"VoiceEndsWithinASecondOfTyping", 20, 1.0f, 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TyperTest, TypesOneCharacterEvery60MillisecondsAfterA50MillisecondPause) {
    engine.Frame();
    const double start = engine.clock.time;
    Say("Go \xC3\x9C"
        "ber",
        Clip(2.0f));  // "Go Über": the Ü is one character of two bytes
    EXPECT_EQ(text->text, "");
    RunUntil(start + 0.04);
    EXPECT_EQ(text->text, "");
    RunUntil(start + 0.05);
    EXPECT_EQ(text->text, "G");
    RunUntil(start + 0.11);
    EXPECT_EQ(text->text, "Go");
    RunUntil(start + 0.05 + 3 * 0.06);
    EXPECT_EQ(text->text, "Go \xC3\x9C");
    RunUntil(start + 0.05 + 6 * 0.06);
    EXPECT_EQ(text->text,
              "Go \xC3\x9C"
              "ber");
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_EQ(voice->clip->length, 2.0f);
}

TEST_F(TyperTest, PausingFreezesTypingAndChecksButNotTheVoice) {
    TyperListener* listener = AddListener();
    engine.Frame();
    listener->calls.clear();
    const double start = engine.clock.time;
    Say(Characters(20), Clip(2.5f));
    RunUntil(start + 0.5);
    const std::string typedSoFar = text->text;

    engine.clock.timeScale = 0.0f;
    engine.RunFrames(100);  // one real second
    EXPECT_EQ(text->text, typedSoFar);
    EXPECT_TRUE(listener->calls.empty());
    EXPECT_TRUE(voice->isPlaying()) << "the typer leaves the audio player alone";
    engine.clock.timeScale = 1.0f;

    RunUntil(start + 3.49);
    EXPECT_TRUE(listener->calls.empty());
    engine.Frame();
    EXPECT_EQ(listener->calls.size(), 1u);
}

TEST_F(TyperTest, SceneStartRaisesTheEventOnceWithListeners) {
    TyperListener* listener = AddListener();
    engine.RunFrames(200);
    EXPECT_EQ(listener->calls.size(), 1u);
}

TEST_F(TyperTest, SceneStartRaisesNothingWithoutListeners) {
    engine.Frame();
    TyperListener* late = AddListener("Late");  // subscribes after the scene started
    engine.RunFrames(200);
    EXPECT_TRUE(late->calls.empty());
}

TEST_F(TyperTest, AListenerAddedDuringACallIsCalledFromTheNextOne) {
    TyperListener* first = AddListener("First");
    TyperListener* second = nullptr;
    first->onCall = [&] {
        if (!second) second = AddListener("Second");
    };
    engine.Frame();  // scene start: only First is called, and it adds Second
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->calls.size(), 1u);
    EXPECT_TRUE(second->calls.empty());

    Say("Hi", Clip(0.5f));
    RunUntil(engine.clock.time + 1.6);
    EXPECT_EQ(first->calls.size(), 2u);
    EXPECT_EQ(second->calls.size(), 1u);
}

TEST_F(TyperTest, ThreeChainedLinesRunToTheirEnd) {
    const std::vector<std::string> lines{"Welcome, driver.", "Your tanker is ready.", "Drive safely."};
    TyperListener* script = AddListener("Script");
    size_t next = 0;
    std::vector<double> started;
    script->onCall = [&] {  // each call starts the next line from inside the event
        if (next == lines.size()) return;
        started.push_back(engine.clock.time);
        Say(lines[next++], Clip(1.5f));
    };
    engine.Frame();  // the scene-start call says line 1
    RunUntil(20.0);

    ASSERT_EQ(started.size(), 3u);
    ASSERT_EQ(script->calls.size(), 4u);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Each 1.5 s voice ends within a second of the typing (0.05 + 0.06 n), so the
        // typing half's check finds both done.
        const double typing = 0.05 + 0.06 * static_cast<double>(lines[i].size());
        EXPECT_NEAR(script->calls[i + 1] - started[i], typing + 1.0, 1e-6) << "line " << i;
    }
    EXPECT_EQ(text->text, "");
    EXPECT_EQ(typer->count, 0);
}

// Without listeners (the menu) the first line used to leave `count` at 2, so no
// later line was ever cleared or stopped.
TEST_F(TyperTest, EveryLineEndsAlsoWithoutListeners) {
    engine.Frame();
    for (int line = 0; line < 3; ++line) {
        const double start = engine.clock.time;
        Say(Characters(20), Clip(2.5f));
        RunUntil(start + 3.49);
        EXPECT_EQ(text->text, Characters(20)) << "line " << line;
        engine.Frame();
        EXPECT_EQ(text->text, "") << "line " << line;
        EXPECT_FALSE(voice->isPlaying()) << "line " << line;
        EXPECT_EQ(typer->count, 0) << "line " << line;
        RunUntil(engine.clock.time + 0.5);
    }
}

// A skip after one half had finished used to leave `count` at 1, so every later line
// ended one second after its own first half, voice or not.
TEST_F(TyperTest, SkipForgetsTheSkippedLinesFinishedHalf) {
    TyperListener* listener = AddListener();
    engine.Frame();
    listener->calls.clear();
    Say("", Clip(2.5f));  // the typing half ends at once
    RunUntil(engine.clock.time + 0.5);
    EXPECT_EQ(typer->count, 1);
    typer->SkipDialogue();
    EXPECT_EQ(typer->count, 0);
    EXPECT_FALSE(typer->typerRef.IsRunning());
    EXPECT_FALSE(typer->soundRef.IsRunning());

    const double start = engine.clock.time;
    Say(Characters(20), Clip(2.5f));
    RunUntil(start + 3.49);
    EXPECT_TRUE(listener->calls.empty()) << "the line ended before its voice";
    engine.Frame();
    ASSERT_EQ(listener->calls.size(), 1u);
    EXPECT_NEAR(listener->calls[0] - start, 3.5, 1e-6);
}

TEST_F(TyperTest, SkipLeavesTextAndVoiceAndStopsTheLine) {
    TyperListener* listener = AddListener();
    engine.Frame();
    listener->calls.clear();
    typer->SkipDialogue();  // before any line: nothing to stop
    EXPECT_EQ(typer->count, 0);

    Say(Characters(20), Clip(2.5f));
    RunUntil(engine.clock.time + 0.3);
    const std::string shown = text->text;
    typer->SkipDialogue();
    RunUntil(engine.clock.time + 5.0);
    EXPECT_EQ(text->text, shown);
    EXPECT_TRUE(listener->calls.empty());
}

TEST_F(TyperTest, RegistersWhenCreatedAndTakesItsOwnAudioPlayer) {
    EXPECT_EQ(GameController::Instance(engine).ref_Level_Instruction.Get(), typer);
    EXPECT_EQ(typer->ac.Get(), voice);
}

TEST_F(TyperTest, LineWithoutTextFieldOrPlayerStillEndsAndSaysWhatIsMissing) {
    typer->instructionText = nullptr;
    typer->ac = nullptr;
    TyperListener* listener = AddListener();
    engine.Frame();
    listener->calls.clear();
    DevLog::ClearLines();
    const double start = engine.clock.time;
    Say("Hello", Clip(1.0f));
    RunUntil(start + 2.5);
    ASSERT_EQ(listener->calls.size(), 1u);
    const auto& lines = DevLog::Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Level_Instruction: instructionText is absent"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Level_Instruction: ac is absent"), 1);
}

}  // namespace
