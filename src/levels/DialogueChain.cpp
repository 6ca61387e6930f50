/*
 * Speaks a list of lines, one step for each typer event, with `dialogueIdex` as the only progress
 * kept. Disabling ends the subscription but leaves the index, so enabling again carries on from
 * the same step.
 */
#include "DialogueChain.h"

#include "Level_Instruction.h"
#include "core/Sequence.h"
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

void DialogueChain::OnEnable() {
    Level_Instruction::typerHandler(engine()).Add(*this, [this] { CuttSceneIndex(); });
}

void DialogueChain::OnDisable() { Level_Instruction::typerHandler(engine()).Remove(*this); }

void DialogueChain::CuttSceneIndex() {
    const auto step = static_cast<size_t>(dialogueIdex);
    // With two lines, steps 0 and 1 speak, 2 finishes and later events stop here.
    if (step > lines.size()) return;  // finished already
    // Moved on before anything is said or invoked, so an event raised from there would meet the
    // next step.
    ++dialogueIdex;
    const Sequence s(*this);
    if (step == lines.size()) {
        s.Hide(&DialogueChain::dialogue_Panel);
        onFinished.Invoke();
        return;
    }
    s.Show(&DialogueChain::dialogue_Panel);
    s.Say(step < clips.size() ? clips[step] : nullptr, lines[step]);  // a line without a clip is silent
}
