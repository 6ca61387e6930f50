/*
 * Checks AudioPlayer's timing and state without listening to sound: clips are mostly bare objects
 * with a name and a length, and the engine's time moves them along. One test writes a real WAV
 * file to show that the length is taken from its header. The others play, pause, stop or
 * deactivate the player and then read isPlaying, time and the one-shot counters. The clip and the
 * one-shots are tracked apart, so neither changes the other's state.
 */
#include "EngineFixture.h"
#include "audio/AudioPlayer.h"
#include "engine/ResolveContext.h"
#include "scenario/ScenarioRunner.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {
// Carries no samples; the length alone decides when playback ends.
AudioClipRef Clip(float seconds, const char* name = "clip") {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->length = seconds;
    return clip;
}

// WAV numbers are little-endian, so the lowest byte goes first: 8000 is 0x1F40 and is written as
// 40 1F 00 00.
void Put32(std::ofstream& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::ofstream& out, uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
}

// A 16-bit mono WAV of `samples` samples at `rate` Hz, with a LIST chunk before the data
// as many editors write one.
void WriteWav(const std::filesystem::path& path, uint32_t rate, uint32_t samples) {
    std::ofstream out(path, std::ios::binary);
    const uint32_t dataBytes = samples * 2;
    const char info[] = "INFOISFT\x06\0\0\0tanker";  // 4 + 8 + 6 bytes
    // Leaves out the string's closing zero, giving 18 bytes. That is even, so the chunk needs no
    // padding byte.
    const uint32_t listBytes = sizeof(info) - 1;
    out.write("RIFF", 4);
    // The RIFF size counts what follows its own eight header bytes. For 12000 samples: 4 + 24 + 26
    // + 24008 = 24062.
    Put32(out, 4 + (8 + 16) + (8 + listBytes) + (8 + dataBytes));
    out.write("WAVEfmt ", 8);
    // Size of the format chunk's body: the six fields below take 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes.
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, rate);
    Put32(out, rate * 2);  // bytes per second
    // Bytes per sample over all channels, here one channel of 16 bits.
    Put16(out, 2);
    Put16(out, 16);
    out.write("LIST", 4);
    Put32(out, listBytes);
    out.write(info, listBytes);
    out.write("data", 4);
    Put32(out, dataBytes);
    // The values wrap at 65536; they are mere filler, as no test reads them.
    for (uint32_t i = 0; i < samples; ++i) Put16(out, static_cast<uint16_t>(i * 37));
}

class AudioPlayerTest : public EngineFixture {
protected:
    AudioPlayerTest() {
        DevLog::ClearLines();
        object = scene.CreateObject("Music");
        player = object->AddComponent<AudioPlayer>();
        // Turned off so that a test decides when playback starts. The one test about automatic
        // starts turns it on again.
        player->playOnAwake = false;
        player->clip = Clip(1.0f);
    }
    void Seconds(double s) { engine.RunSeconds(s); }

    Scene& scene = NewScene("audio");
    GameObject* object;
    AudioPlayer* player;
};
}  // namespace

TEST_F(AudioPlayerTest, ClipLengthComesFromTheWavHeader) {
    const auto dir = std::filesystem::temp_directory_path() / "tanker_audio_test";
    std::filesystem::create_directories(dir / "audio");
    // 12000 samples at 8000 Hz last 1.5 s. The LIST chunk stands before the data, so the reader
    // has to step over it.
    WriteWav(dir / "audio" / "horn.wav", 8000, 12000);
    ResolveContext context;
    context.contentDir = dir.string();
    AudioClipRef clip;
    std::string error;
    ASSERT_TRUE(FieldTraits<AudioClipRef>::Read(Value("audio/horn.wav"), clip, context, error)) << error;
    EXPECT_FLOAT_EQ(clip->length, 1.5f);
    // Writing gives the path relative to the content directory, as it was read, not the full path.
    EXPECT_EQ(FieldTraits<AudioClipRef>::Write(clip), Value("audio/horn.wav"));

    std::ofstream(dir / "audio" / "notes.wav") << "not a sound";
    EXPECT_FALSE(FieldTraits<AudioClipRef>::Read(Value("audio/notes.wav"), clip, context, error));
    EXPECT_NE(error.find("not a WAV file"), std::string::npos) << error;
    EXPECT_FLOAT_EQ(clip->length, 1.5f);  // left as it was
}

TEST_F(AudioPlayerTest, IsPlayingEndsWithTheClipUnlessItLoops) {
    for (bool loop : {false, true}) {
        player->loop = loop;
        player->Play();
        Seconds(0.95);
        EXPECT_TRUE(player->isPlaying()) << loop;
        EXPECT_NEAR(player->time(), 0.95f, 0.02f);
        // Reaches 1.05 s, just past the one-second clip; 0.05 s on either side absorbs the frame
        // steps.
        Seconds(0.1);
        EXPECT_EQ(player->isPlaying(), loop) << loop;
        Seconds(3);
        EXPECT_EQ(player->isPlaying(), loop) << loop;
        // Also stops the looping round, which would never end by itself.
        player->Stop();
        EXPECT_FALSE(player->isPlaying());
    }
}

TEST_F(AudioPlayerTest, SoundRunsInRealTimeThroughAPauseOfTheGame) {
    player->Play();
    engine.clock.timeScale = 0.0f;
    // Game time stands still here, yet the clip ends, because playback counts real seconds.
    Seconds(1.05);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(AudioPlayerTest, PauseHoldsThePositionAndUnPauseGoesOnFromIt) {
    player->Play();
    Seconds(0.5);
    player->Pause();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->isPaused());
    // Five times the clip's length, so a position that kept running would have reached the end.
    Seconds(5);
    player->UnPause();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 0.5f, 0.02f);
    // 0.5 s before the pause and 0.55 s after it add up to 1.05 s, just past the end.
    Seconds(0.55);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(AudioPlayerTest, PlayOnAwakeStartsOnEveryActivationAndDeactivationStops) {
    player->playOnAwake = true;
    object->SetActive(false);
    EXPECT_FALSE(player->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(player->isPlaying());
    Seconds(0.5);
    object->SetActive(false);
    EXPECT_FALSE(player->isPlaying());
    object->SetActive(true);
    EXPECT_NEAR(player->time(), 0.0f, 1e-6f);  // from the start again
    // Disabling the component alone stops playback too, while its object stays active.
    player->SetEnabled(false);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(AudioPlayerTest, OneShotsAreCountedAndLeaveTheClipAlone) {
    player->Play();
    Seconds(0.5);
    const AudioClipRef click = Clip(0.2f, "click");
    player->PlayOneShot(click);
    // A second one-shot joins the first instead of replacing it; both are counted.
    player->PlayOneShot(click, 0.5f);
    EXPECT_EQ(player->oneShotCount(), 2);
    EXPECT_EQ(player->lastOneShot(), click);
    EXPECT_TRUE(player->isPlayingOneShot());
    EXPECT_NEAR(player->time(), 0.5f, 0.02f);  // the music was not restarted
    // Longer than the 0.2 s click but short enough that the clip itself, at about 0.75 s, is still
    // running.
    Seconds(0.25);
    EXPECT_FALSE(player->isPlayingOneShot());
    player->Stop();
    Seconds(0.5);
    player->PlayOneShot(click);
    EXPECT_FALSE(player->isPlaying());  // a one-shot does not start the clip
    EXPECT_EQ(player->oneShotCount(), 3);
}

TEST_F(AudioPlayerTest, NothingPlaysWithoutAClipOrWhileInactive) {
    player->clip = nullptr;
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    // An assertion, because calling back on an empty list would be undefined.
    ASSERT_FALSE(DevLog::Lines().empty());
    EXPECT_EQ(DevLog::Lines().back(), "AudioPlayer /Music: AudioPlayer.clip is empty, nothing to play");
    player->clip = Clip(1.0f);
    object->SetActive(false);
    player->Play();
    player->PlayOneShot(Clip(0.1f));
    EXPECT_FALSE(player->isPlaying());
    // One-shots asked for while the object is inactive are dropped and not counted.
    EXPECT_EQ(player->oneShotCount(), 0);
}

TEST_F(AudioPlayerTest, ScenariosPlayAndReadThePlayer) {
    ScenarioRunner runner(engine);
    // A volume of 1.7 is limited to 1. The 0.6 s wait outlasts the 0.5 s clip, and clips are given
    // and compared as JSON with name and length.
    const char* script = R"(
set /Music AudioPlayer.clip {"name": "theme", "length": 0.5}
set /Music AudioPlayer.volume 1.7
expect /Music AudioPlayer.volume 1
call /Music AudioPlayer.Play
expect /Music AudioPlayer.isPlaying true
call /Music AudioPlayer.PlayOneShot {"name": "click", "length": 0.1}
expect /Music AudioPlayer.oneShotCount 1
expect /Music AudioPlayer.lastOneShot {"name": "click", "length": 0.1}
wait 0.6
expect /Music AudioPlayer.isPlaying false
)";
    EXPECT_EQ(runner.RunText("audio.scenario", script), ScenarioRunner::passed) << runner.LastMessage();
}
