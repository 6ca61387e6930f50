#pragma once
#include "engine/Component.h"

#include <string>

// Demo: writes each lifecycle hook it receives to the developer log, so the demo
// scene's log shows the engine's frame order at work.
class LifecycleProbe : public Component {
public:
    std::string label = "probe";
    int updatesToLog = 1;  // the first N updates are logged, the rest are not

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int updates = 0;
};
