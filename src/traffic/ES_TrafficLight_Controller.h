#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "render/Material.h"

#include <string>
#include <vector>

class MeshRenderer;

// One traffic light, on the trigger volume (tagged "TrafficLight") whose vehicles obey
// it. `mincounter` is its phase: 0 red, 1 yellow, 2 green. Out of its turn it is red;
// its manager starts a turn at yellow, after 30 phase-clock units it turns green and
// after 60 more the turn ends (`EndCycle`). The phase clock runs at frame time times
// `CycleSpeed`: by default a turn is 15 s of yellow and 30 s of green. The lamp of the
// phase is active and its lenses lit; the phase shown in a frame is the one the clock
// held when the frame began.
class ES_TrafficLight_Controller : public Component {
public:
    Ref<GameObject> RedLight, YellowLight, GreenLight;
    std::vector<Ref<MeshRenderer>> RedMesh, YellowMesh, GreenMesh;
    Material RedEmitMaterial, YellowEmitMaterial, GreenEmitMaterial;
    Material RedLumbertMaterial, YellowLumbertMaterial, GreenLumbertMaterial;
    float CycleSpeed = 2.0f;
    float seccounter = 0.0f;
    float mincounter = 0.0f;
    bool Getready = false;
    bool DoCycle = false;
    bool EndCycle = false;

    static constexpr float yellowLength = 30.0f;  // phase-clock units
    static constexpr float phaseLength = 60.0f;   // red and green

    void Start() override;
    void Update() override;
    // Shows the phase in `mincounter` (any other value changes nothing).
    void Shuffle();
    // Advances the phase clock by one frame.
    void LightController();

private:
    void Show(int lit);
};
