#pragma once
// A test component with one field of every kind scene files can set.
#include "Recorder.h"
#include "engine/BindingList.h"
#include "engine/Template.h"

#include <glm/glm.hpp>

class Probe : public Component {
public:
    int count = 0;
    float speed = 0.0f;
    std::string title;
    bool flag = false;
    glm::vec3 offset{0.0f};
    Ref<GameObject> target;
    Ref<Recorder> recorder;
    Ref<Recorder> explicitRecorder;
    std::vector<Ref<GameObject>> list;
    Template spawn;
    BindingList onPress;
    int countAtAwake = -1;

    void Awake() override { countAtAwake = count; }
    void Add(int n) { count += n; }
    void Reset() { title = "reset"; }
};
