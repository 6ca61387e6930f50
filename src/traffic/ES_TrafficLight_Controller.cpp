/*
 * A small state machine for one light, driven by flags it shares with its manager. While `DoCycle`
 * is false each frame resets the clock and shows red; while it is true the frame shows the current
 * phase and then advances the clock. Running past green raises `EndCycle` and drops `DoCycle`, so
 * the next idle frame returns to red.
 */
#include "ES_TrafficLight_Controller.h"

#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "render/MeshRenderer.h"

namespace {
const auto table = TypeTable<ES_TrafficLight_Controller>("ES_TrafficLight_Controller")
                       .Field("RedLight", &ES_TrafficLight_Controller::RedLight)
                       .Field("YellowLight", &ES_TrafficLight_Controller::YellowLight)
                       .Field("GreenLight", &ES_TrafficLight_Controller::GreenLight)
                       .Field("RedMesh", &ES_TrafficLight_Controller::RedMesh)
                       .Field("YellowMesh", &ES_TrafficLight_Controller::YellowMesh)
                       .Field("GreenMesh", &ES_TrafficLight_Controller::GreenMesh)
                       .Field("RedEmitMaterial", &ES_TrafficLight_Controller::RedEmitMaterial)
                       .Field("YellowEmitMaterial", &ES_TrafficLight_Controller::YellowEmitMaterial)
                       .Field("GreenEmitMaterial", &ES_TrafficLight_Controller::GreenEmitMaterial)
                       .Field("RedLumbertMaterial", &ES_TrafficLight_Controller::RedLumbertMaterial)
                       .Field("YellowLumbertMaterial", &ES_TrafficLight_Controller::YellowLumbertMaterial)
                       .Field("GreenLumbertMaterial", &ES_TrafficLight_Controller::GreenLumbertMaterial)
                       .Field("CycleSpeed", &ES_TrafficLight_Controller::CycleSpeed)
                       .Field("seccounter", &ES_TrafficLight_Controller::seccounter)
                       .Field("mincounter", &ES_TrafficLight_Controller::mincounter)
                       .Field("Getready", &ES_TrafficLight_Controller::Getready)
                       .Field("DoCycle", &ES_TrafficLight_Controller::DoCycle)
                       .Field("EndCycle", &ES_TrafficLight_Controller::EndCycle);

enum Lamp {
    red = 0,
    yellow = 1,
    green = 2
};

void SetLamp(const Ref<GameObject>& lamp, bool on) {
    if (GameObject* o = lamp.Get()) o->SetActive(on);
}

// Only material slot 0 is switched, and a renderer without materials gets its first one here.
// Comparing first avoids rewriting an unchanged material every frame.
void SetLenses(const std::vector<Ref<MeshRenderer>>& lenses, const Material& material) {
    for (const auto& lens : lenses) {
        MeshRenderer* r = lens.Get();
        if (!r) continue;
        if (r->materials.empty()) {
            r->materials.push_back(material);
        } else if (r->materials[0] != material) {
            r->materials[0] = material;
        }
    }
}
}  // namespace

void ES_TrafficLight_Controller::Start() { DoCycle = false; }

void ES_TrafficLight_Controller::Update() {
    if (!DoCycle) {
        // This wipes the phase, so whoever starts a turn must set `DoCycle` along with
        // `mincounter`; a phase set alone would be lost here.
        seccounter = 0.0f;
        mincounter = 0.0f;
        Show(red);
        return;
    }
    // Lowers the report of the previous turn; it can rise again in `LightController` below within
    // the same frame.
    EndCycle = false;
    Shuffle();
    LightController();
}

void ES_TrafficLight_Controller::Shuffle() {
    if (mincounter == 0.0f) Show(red);
    if (mincounter == 1.0f) Show(yellow);
    if (mincounter == 2.0f) Show(green);
}

void ES_TrafficLight_Controller::LightController() {
    seccounter += engine().clock.frameTime * CycleSpeed;
    // The limit depends on the phase being timed: 30 units for yellow, 60 otherwise. At
    // `CycleSpeed` 2 a 0.02 s frame adds 0.04 units. The counter restarts at zero, dropping any
    // excess, so a phase can last a fraction of a frame longer.
    if (seccounter >= (mincounter == 1.0f ? yellowLength : phaseLength)) {
        mincounter += 1.0f;
        seccounter = 0.0f;
    }
    // Green ends by stepping 2 to 3, which wraps to red. Clearing `Getready` lets the manager set
    // up yellow again at this light's next turn.
    if (mincounter > 2.0f) {
        mincounter = 0.0f;
        EndCycle = true;
        Getready = false;
        DoCycle = false;
    }
}

void ES_TrafficLight_Controller::Show(int lit) {
    SetLamp(RedLight, lit == red);
    SetLamp(YellowLight, lit == yellow);
    SetLamp(GreenLight, lit == green);
    // All three lens groups are set on every call, so lighting one also dims the two others.
    SetLenses(RedMesh, lit == red ? RedEmitMaterial : RedLumbertMaterial);
    SetLenses(YellowMesh, lit == yellow ? YellowEmitMaterial : YellowLumbertMaterial);
    SetLenses(GreenMesh, lit == green ? GreenEmitMaterial : GreenLumbertMaterial);
}
