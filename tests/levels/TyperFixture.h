#pragma once
// A small scene with the dialogue typer (its text field and voice player) and
// listeners on its completion event, run at 100 frames per second so that the
// typer's waits (0.05 s, 0.06 s per character, 1 s) fall on whole frames.
#include "EngineFixture.h"
#include "audio/AudioPlayer.h"
#include "levels/Level_Instruction.h"

#include <functional>
#include <string>
#include <vector>

// Subscribes to the typer's event while enabled and notes the game time of each call.
class TyperListener : public Component {
public:
    std::vector<double> calls;
    std::function<void()> onCall;

    void OnEnable() override {
        Level_Instruction::typerHandler(engine()).Add(*this, [this] {
            calls.push_back(engine().clock.time);
            if (onCall) onCall();
        });
    }
    void OnDisable() override { Level_Instruction::typerHandler(engine()).Remove(*this); }
};

class TyperTest : public SceneFixture {
protected:
    TyperTest() {
        Level_Instruction::typerHandler(engine).Clear();
        engine.SetFixedFrameRate(100.0f);
        GameObject* panel = scene.CreateObject("DialoguePanel");
        text = panel->AddComponent<Text>();
        GameObject* typerObject = scene.CreateObject("Typer");
        voice = typerObject->AddComponent<AudioPlayer>();
        voice->playOnAwake = false;
        typer = typerObject->AddComponent<Level_Instruction>();
        typer->instructionText = text;
    }
    ~TyperTest() override { Level_Instruction::typerHandler(engine).Clear(); }

    static AudioClipRef Clip(float seconds) { return std::make_shared<AudioClip>(AudioClip{"voice", seconds}); }
    static std::string Characters(int n) { return std::string(static_cast<size_t>(n), 'a'); }

    TyperListener* AddListener(const std::string& name = "Listener") {
        return scene.CreateObject(name)->AddComponent<TyperListener>();
    }
    // Sets the clip and starts the line, as every caller does.
    void Say(const std::string& line, AudioClipRef clip) {
        typer->sound = std::move(clip);
        typer->StartInstruction(line);
    }
    // Runs frames until the game time reaches `seconds`.
    void RunUntil(double seconds) {
        while (engine.clock.time + 1e-6 < seconds) engine.Frame();
    }

    Text* text = nullptr;
    AudioPlayer* voice = nullptr;
    Level_Instruction* typer = nullptr;
};
