/*
 * Carries a trigger entry from the collider test to the running scene: Update builds up the arming
 * time, Accepts judges the entry, and Enter resets the state before it cuts to SwitchControll.
 */
#include "Stop.h"

#include "StopSequence.h"
#include "engine/Engine.h"
#include "physics/Collider.h"

#include <algorithm>

void Stop::Start() { StopSequence(*this).PointReadoutAt(); }

void Stop::Update() { timer += engine().clock.frameTime; }

void Stop::OnTriggerEnter(Collider& other) {
    if (Accepts(other)) Enter();
}

bool Stop::Accepts(const Collider& other) { return Admits(other, {"Truck"}); }

bool Stop::Admits(const Collider& other, std::initializer_list<std::string_view> tags) {
    const bool tagged = std::find(tags.begin(), tags.end(), other.gameObject().tag) != tags.end();
    const bool* latch = Latch();
    // With a delay of 2 s, an entry at 1.9 s is ignored and one at 2.0 s counts. A null latch
    // blocks nothing.
    return tagged && timer >= timeSinceLastHit && !(latch && *latch);
}

void Stop::Enter() {
    const StopSequence s(*this);
    timer = 0.0f;
    if (bool* latch = Latch()) *latch = true;
    s.HideFirstChild();
    s.ResetReadout();
    CutToScene();
}

void Stop::EnterLeavingMarker() {
    timer = 0.0f;
    StopSequence(*this).ResetReadout();
    CutToScene();
}

void Stop::CutToScene() {
    StopSequence(*this).Fade(UIFader::FadeOut, 1.0f, 0.0f);
    StartRoutine(SwitchControll());
}
