#include "DialogueChain.h"

#include "Level_Instruction.h"
#include "core/GameController.h"
#include "core/SceneContent.h"
#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<DialogueChain>("DialogueChain")
                       .Field("lines", &DialogueChain::lines)
                       .Field("clips", &DialogueChain::clips)
                       .Field("dialogue_Panel", &DialogueChain::dialogue_Panel)
                       .Field("onFinished", &DialogueChain::onFinished)
                       .Reading("dialogueIdex", &DialogueChain::dialogueIdex)
                       .Operation("CuttSceneIndex", &DialogueChain::CuttSceneIndex);
}

void DialogueChain::OnEnable() { Level_Instruction::typerHandler.Add(*this, [this] { CuttSceneIndex(); }); }

void DialogueChain::OnDisable() { Level_Instruction::typerHandler.Remove(*this); }

void DialogueChain::CuttSceneIndex() {
    const auto step = static_cast<size_t>(dialogueIdex);
    if (step > lines.size()) return;  // finished already
    ++dialogueIdex;
    if (step == lines.size()) {
        if (GameObject* panel = SceneContent::Require(dialogue_Panel, "DialogueChain", "dialogue_Panel")) {
            panel->SetActive(false);
        }
        onFinished.Invoke();
        return;
    }
    Level_Instruction* typer = SceneContent::Require(Singleton<GameController>::Instance().ref_Level_Instruction,
                                                     "DialogueChain", "ref_Level_Instruction");
    if (!typer) return;
    if (GameObject* panel = SceneContent::Require(dialogue_Panel, "DialogueChain", "dialogue_Panel")) {
        panel->SetActive(true);
    }
    typer->sound = step < clips.size() ? clips[step] : nullptr;
    typer->StartInstruction(lines[step]);
}
