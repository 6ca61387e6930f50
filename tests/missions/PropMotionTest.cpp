// The small per-frame props: the bobbing arrow, the spinning image, the enable relay.
#include "EngineFixture.h"
#include "engine/BindingList.h"
#include "missions/Arrow.h"
#include "missions/EnableDisableScript.h"
#include "missions/Img_Rotating.h"
#include "platform/engine/Probe.h"

#include <algorithm>

namespace {

using PropTest = SceneFixture;

TEST_F(PropTest, ArrowBobsHalfAUnitDownThenUpAndRepeats) {
    GameObject* marker = scene.CreateObject("Arrow");
    marker->transform.SetLocalPosition({0.0f, 5.0f, 0.0f});
    marker->AddComponent<Arrow>();
    float lowest = 5.0f, highest = 5.0f;
    // The arrow covers one unit a second, so a bob of half a unit down and up takes one second and
    // three of them fit in. A small error per bob would add up and show in the highest point.
    for (int frame = 0; frame < 60 * 3; ++frame) {
        engine.Frame();
        lowest = std::min(lowest, marker->transform.localPosition().y);
        highest = std::max(highest, marker->transform.localPosition().y);
    }
    // The turning point may be missed by up to one frame's travel, which is 1/60 of a unit.
    EXPECT_NEAR(lowest, 4.5f, 1.0f / 60.0f);
    EXPECT_NEAR(highest, 5.0f, 1e-4f) << "no upward creep from one bob to the next";
}

TEST_F(PropTest, ArrowMovesAlongItsOwnDownAxis) {
    GameObject* marker = scene.CreateObject("Arrow");
    marker->transform.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});  // its own down axis is world +x
    marker->AddComponent<Arrow>();
    // A quarter of a second at one unit a second gives 0.25 along x.
    engine.RunFrames(15);
    EXPECT_NEAR(marker->transform.localPosition().x, 0.25f, 1e-4f);
    EXPECT_NEAR(marker->transform.localPosition().y, 0.0f, 1e-4f);
}

TEST_F(PropTest, PausedPropsStandStill) {
    GameObject* marker = scene.CreateObject("Arrow");
    auto* arrow = marker->AddComponent<Arrow>();
    GameObject* image = scene.CreateObject("Spinner");
    image->AddComponent<Img_Rotating>()->speed = 90.0f;
    // Both props are first brought into motion, so the exact comparisons below catch even a tiny
    // step made during the pause.
    engine.RunFrames(10);
    const glm::vec3 at = marker->transform.localPosition();
    const glm::quat turned = image->transform.localRotation();
    const float timer = arrow->timer;
    engine.clock.timeScale = 0.0f;
    engine.RunFrames(120);
    EXPECT_EQ(marker->transform.localPosition(), at);
    EXPECT_EQ(image->transform.localRotation(), turned);
    EXPECT_EQ(arrow->timer, timer);
}

TEST_F(PropTest, ImageSpinsAboutItsOwnZAtItsSpeed) {
    GameObject* image = scene.CreateObject("Spinner");
    image->transform.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    image->AddComponent<Img_Rotating>()->speed = 90.0f;
    engine.RunFrames(30);  // half a second: 45 degrees about its own z
    // The spin stands on the right, which applies it in the image's own axes. The other order
    // would turn the image about its parent's z.
    const glm::quat expected = Transform::FromEuler({0.0f, 90.0f, 0.0f}) * Transform::FromEuler({0.0f, 0.0f, 45.0f});
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped. The value 1 means equal orientation.
    EXPECT_NEAR(std::abs(glm::dot(image->transform.localRotation(), expected)), 1.0f, 1e-5f);
}

TEST_F(PropTest, RelayCallsItsListsWhenSwitchedOnAndOff) {
    GameObject* target = scene.CreateObject("Target");
    auto* probe = target->AddComponent<Probe>();
    GameObject* relayObject = scene.CreateObject("Relay");
    // Hidden before the relay is added, so both lists are filled before it is first switched on.
    relayObject->SetActive(false);
    auto* relay = relayObject->AddComponent<EnableDisableScript>();
    // The steps of 1 and 10 keep the two lists apart in one counter, which runs 1, 11, 12, 22.
    relay->whenIEnable.AddListener([probe] { probe->Add(1); });
    relay->whenIDisable.AddListener([probe] { probe->Add(10); });

    relayObject->SetActive(true);
    EXPECT_EQ(probe->count, 1);
    relayObject->SetActive(false);
    EXPECT_EQ(probe->count, 11);
    relayObject->SetActive(true);
    // Switching off the component alone, with its object still active, must also call the disable
    // list.
    relay->SetEnabled(false);
    EXPECT_EQ(probe->count, 22);
}

}  // namespace
