/*
 * Drives the slider of the shared widgets scene through its setters and through scenario commands,
 * checking that a value written by either route ends inside the range and that listeners hear only
 * what really moved it. The tests lean on the scene's starting state, a value of 3 in the range 0
 * to 4.
 */
#include "UiFixture.h"
#include "ui/Slider.h"
#include "ui/Text.h"

TEST_F(UiTest, SceneValueIsKeptWhateverTheFieldOrder) {
    // The file sets value 3 before maxValue 4: clamping must wait for the whole object.
    EXPECT_FLOAT_EQ(Get<Slider>("/Canvas/Sensitivity").value(), 3.0f);
}

TEST_F(UiTest, SliderClampsEveryWriteToItsRange) {
    struct Case {
        float min, max, set, expected;
        bool whole;
    };
    const std::vector<Case> cases{
        {0, 4, 2.5f, 2.5f, false}, {0, 4, -1, 0, false},   {0, 4, 9, 4, false},
        {1, 2, 1.5f, 1.5f, false}, {1, 2, 0.2f, 1, false}, {0, 10, 2.6f, 3, true},
    };
    auto& slider = Get<Slider>("/Canvas/Sensitivity");
    for (const Case& c : cases) {
        slider.wholeNumbers = c.whole;
        // One slider serves the whole table, so the range left by the previous case still applies
        // until both bounds are set; the value goes last to meet the final range.
        slider.SetMinValue(c.min);
        slider.SetMaxValue(c.max);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
    }
}

TEST_F(UiTest, NarrowingTheRangeMovesTheValueIn) {
    auto& slider = Get<Slider>("/Canvas/Sensitivity");
    slider.SetMaxValue(2);
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);
    slider.SetMinValue(5);  // min above max drags max along
    EXPECT_FLOAT_EQ(slider.maxValue(), 5.0f);
    EXPECT_FLOAT_EQ(slider.value(), 5.0f);
}

TEST_F(UiTest, ListenersHearRealChangesOnly) {
    auto& slider = Get<Slider>("/Canvas/Sensitivity");
    auto& title = Get<Text>("/Canvas/Title");
    int heard = 0;
    slider.onValueChanged.AddListener([&] { ++heard; });
    slider.SetValue(3);  // unchanged
    slider.SetValue(9);  // clamped to 4: a change
    slider.SetValue(5);  // clamped to 4 again: none
    slider.SetValueWithoutNotify(1);
    // Starting from 3, only the write of 9 moves the value audibly, to 4; the last write changes
    // it to 1 but skips the listeners.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(title.text, "moved");
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
}

TEST_F(UiTest, ScenarioSlideArrivesInTheNextFrameAndSetActsAtOnce) {
    // Still 3 straight after the slide, since that waits for a frame, where 7 is clamped to 4.
    EXPECT_EQ(Run("slide /Canvas/Sensitivity 7\n"
                  "expect /Canvas/Sensitivity Slider.value 3\n"
                  "frames 1\n"
                  "expect /Canvas/Sensitivity Slider.value 4\n"
                  "expect /Canvas/Title Text.text \"moved\"\n"
                  "set /Canvas/Sensitivity Slider.value -2\n"
                  "expect /Canvas/Sensitivity Slider.value 0\n"),
              ScenarioRunner::passed)
        << runner.LastMessage();
    EXPECT_EQ(Run("slide /Canvas/Sensitivity high\n"), ScenarioRunner::badInput);
}
