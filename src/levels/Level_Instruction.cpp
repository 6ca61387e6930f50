#include "Level_Instruction.h"

#include "audio/AudioPlayer.h"
#include "core/GameController.h"
#include "core/Sequence.h"
#include "core/SequenceSteps.h"
#include "core/Utf8.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"
#include "ui/Text.h"

#include <string_view>

namespace {
// The class-wide event of one engine, an engine service.
struct TyperEvent {
    explicit TyperEvent(Engine&) {}
    Level_Instruction::TyperHandler event;
};

// Runs after every other component has started, so that the scene-start call of
// the event finds the subscribers' own start-time registrations done.
const auto table = TypeTable<Level_Instruction>("Level_Instruction")
                       .Field("instructionText", &Level_Instruction::instructionText)
                       .Field("sound", &Level_Instruction::sound)
                       .Field("speakerText", &Level_Instruction::speakerText)
                       .Field("speakerClips", &Level_Instruction::speakerClips)
                       .Field("speakerNames", &Level_Instruction::speakerNames)
                       .Reading("count", &Level_Instruction::count)
                       .Reading("ac", &Level_Instruction::ac)
                       .Property<bool>("typing", [](const Level_Instruction& t) { return t.typerRef.IsRunning(); })
                       .Property<int>("subscribers",
                                      [](const Level_Instruction& t) {
                                          return static_cast<int>(Level_Instruction::typerHandler(t.engine()).Count());
                                      })
                       .Operation("StartInstruction", &Level_Instruction::StartInstruction)
                       .Operation("SkipDialogue", &Level_Instruction::SkipDialogue)
                       .Order(100);

// The sequence vocabulary's dialogue steps act on the registered typer.
const bool dialogueSteps = [] {
    SequenceSteps& steps = SequenceSteps::Registered();
    steps.say = [](const Sequence& s, const AudioClipRef& clip, const std::string& text) {
        if (Level_Instruction* typer = s.Need<Level_Instruction>()) {
            typer->sound = clip;
            typer->StartInstruction(text);
        }
    };
    steps.stopSaying = [](const Sequence& s) {
        Level_Instruction* typer = GameController::Instance(s.engine()).ref_Level_Instruction.Get();
        if (!typer || !typer->typerRef) return false;
        typer->StopRoutine(typer->typerRef);
        return true;
    };
    return true;
}();
}  // namespace

Level_Instruction::TyperHandler& Level_Instruction::typerHandler(Engine& engine) {
    return engine.Service<TyperEvent>().event;
}

void Level_Instruction::Awake() {
    GameController::Instance(engine()).ref_Level_Instruction = this;
    ac = gameObject().GetComponent<AudioPlayer>();
}

void Level_Instruction::Start() {
    // Every subscriber's dialogue step is 0 here; the intros that begin on step 0 start now.
    if (TyperHandler& done = typerHandler(engine()); !done.Empty()) done.Invoke();
}

void Level_Instruction::StartInstruction(const std::string& levelInstruction) {
    ShowSpeaker();
    typerRef = StartRoutine(Typer(levelInstruction));
    soundRef = StartRoutine(DialogueSound());
}

void Level_Instruction::SkipDialogue() {
    if (typerRef) StopRoutine(typerRef);
    if (soundRef) StopRoutine(soundRef);
    // A half that finished before the skip must not count toward the next line,
    // or every later line would end one second after its first half.
    count = 0;
}

void Level_Instruction::ShowSpeaker() {
    Text* name = speakerText.Get();
    if (!name) return;
    name->SetText("");
    if (!sound) return;
    for (size_t i = 0; i < speakerClips.size() && i < speakerNames.size(); ++i) {
        if (speakerClips[i] && speakerClips[i]->name == sound->name) name->SetText(speakerNames[i]);
    }
}

Routine Level_Instruction::Typer(std::string line) {
    Sequence(*this).Need(&Level_Instruction::instructionText);
    SetText("", false);
    co_await Wait(firstCharacterDelay);
    for (size_t at = 0; at < line.size();) {
        const size_t length = Utf8CharacterLength(static_cast<unsigned char>(line[at]));
        SetText(line.substr(at, length), true);
        at += length;
        co_await Wait(characterDelay);
    }
    typerRef = StartRoutine(DialogueAndSoundComplete());
}

Routine Level_Instruction::DialogueSound() {
    const AudioClipRef clip = sound;
    if (AudioPlayer* player = Sequence(*this).Need(&Level_Instruction::ac)) {
        player->clip = clip;
        if (clip) player->Play();
    }
    co_await Wait(clip ? clip->length : 0.0f);
    soundRef = StartRoutine(DialogueAndSoundComplete());
}

Routine Level_Instruction::DialogueAndSoundComplete() {
    ++count;
    co_await Wait(completionDelay);
    if (count != 2) co_return;
    DevLog::Info("Count= {}", count);
    SetText("", false);
    if (AudioPlayer* player = ac.Get()) player->Stop();
    if (TyperHandler& done = typerHandler(engine()); !done.Empty()) done.Invoke();
    // Back to 0 also without listeners, so that later lines of the scene still end.
    count = 0;
}

void Level_Instruction::SetText(const std::string& value, bool append) {
    Text* field = instructionText.Get();
    if (!field) return;  // reported once per line, when its typing starts
    field->text = append ? field->text + value : value;
}
