/*
 * Leads a new player through the controls one hint at a time. Start reads the completion flag and
 * the key bindings; after that Update works out each frame where the player is, moves step on when
 * a hint has been followed or has timed out, and hands the wording for the current input device to
 * Show. Now and Done only look at the scene, so progress lives in step and shownFor alone.
 */
#include "FirstTimeHints.h"

#include "core/AllStuff.h"
#include "core/GameController.h"
#include "core/StoreKeys.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"
#include "physics/RigidBody.h"
#include "store/PlayerPrefs.h"
#include "ui/Text.h"
#include "vehicle/InputBindings.h"
#include "vehicle/InputInUse.h"
#include "vehicle/SteeringSettings.h"
#include "vehicle/VehicleController.h"

#include <cmath>

namespace {
const auto table = TypeTable<FirstTimeHints>("FirstTimeHints")
                       .Field("panel", &FirstTimeHints::panel)
                       .Field("line", &FirstTimeHints::line)
                       .Field("hintSeconds", &FirstTimeHints::hintSeconds)
                       .Field("minSeconds", &FirstTimeHints::minSeconds)
                       .Reading("step", &FirstTimeHints::step)
                       .Reading("shownFor", &FirstTimeHints::shownFor);

// The order here is the order of the hints: Update advances with ++step and treats AllDone and
// anything above it as finished. A value without its own case in Words gets the camera text.
enum Hint {
    Walk,
    Drive,
    Brake,
    Steer,
    HornHint,
    CameraHint,
    AllDone
};
using Device = InputInUse::Device;
using Action = InputBindings::Action;

// "W or Up": the keys bound to an action.
std::string Keys(const InputBindings& b, Action action) {
    // The separator goes in only once out holds text, so a single key stands alone. An action with
    // no keys yields a placeholder, which keeps the sentence around it readable.
    std::string out;
    for (const std::string& key : b[action].keys) out += (out.empty() ? "" : " or ") + key;
    return out.empty() ? "(no key)" : out;
}

// Names only the first pad button bound to the action. The empty test has to come first, because
// front() on an empty container is undefined.
std::string Pad(const InputBindings& b, Action action) {
    return b[action].pad.empty() ? "(no button)" : b[action].pad.front() + " button";
}

std::string TouchSteering(Engine& engine) {
    switch (SteeringSettings::mode(engine)) {
        case SteeringInputMode::Gyro:
            return "Move the pointer left or right of the middle to steer";
        case SteeringInputMode::SteeringWheel:
            return "Turn the wheel, bottom left, to steer";
        case SteeringInputMode::Joystick:
            return "Push the stick, bottom left, to steer";
        default:
            return "The blue arrows, bottom left, steer";
    }
}
}  // namespace

void FirstTimeHints::Start() {
    // A profile that has finished the hints starts at AllDone, so Update returns at once; the
    // Show("") below still hides a panel the scene left visible.
    if (PlayerPrefs::GetInt(engine(), StoreKeys::FirstDriveHints, 0) == 1) step = AllDone;
    bindings = InputBindings::Load(engine());
    Show("");
}

FirstTimeHints::Phase FirstTimeHints::Now() const {
    const AllStuff* stuff = GameController::Instance(engine()).ref_AllStuff.Get();
    if (!stuff) return Elsewhere;
    const GameObject* hud = stuff->truck_Canvas.Get();
    const GameObject* walkCam = stuff->thirdPerson_Cam.Get();
    const VehicleController* truck = engine().FindObjectOfType<VehicleController>();
    const RigidBody* body = truck ? truck->gameObject().GetComponent<RigidBody>() : nullptr;
    // A body with all its constraints set is held in place, so a truck in that state does not
    // count as driven even while its controls are on screen. This test comes before the walking
    // camera, so the wheel wins if both are active.
    if (hud && hud->activeInHierarchy() && body && !(body->constraints == BodyConstraints::All())) return AtTheWheel;
    if (walkCam && walkCam->activeInHierarchy()) return OnFoot;
    return Elsewhere;
}

bool FirstTimeHints::Done(int hint) const {
    const VehicleController* truck = engine().FindObjectOfType<VehicleController>();
    // Without a truck a default DriveInput is used, which spares the cases below a null check.
    const DriveInput in = truck ? truck->input() : DriveInput{};
    switch (hint) {
        case Drive:
            return in.throttle > 0.5f;
        case Brake:
            // Reversing past half travel also completes the brake hint, as the key and pad wording
            // teaches both together. A throttle of -0.6 is enough without touching the brake.
            return in.brake > 0.5f || in.throttle < -0.5f;
        case Steer:
            return std::abs(in.steer) > 0.5f;
        default:
            return false;  // the horn and the camera are only told
    }
}

std::string FirstTimeHints::Words(int hint) const {
    const InputBindings& b = bindings;
    // The device is read on each call, so changing from keys to pad in the middle of a hint
    // changes its wording on the next frame.
    const Device device = engine().Service<InputInUse>().device;
    using A = InputBindings;
    if (device == Device::Pad) {
        switch (hint) {
            case Walk:
                return "Walk to the yellow disc beside your truck with the left stick";
            case Drive:
                return "Hold the right trigger to drive";
            case Brake:
                return "The " + Pad(b, A::Brake) + " brakes; the left trigger reverses";
            case Steer:
                return "The left stick steers";
            case HornHint:
                return "The " + Pad(b, A::Horn) + " sounds the horn";
            default:
                return "The " + Pad(b, A::Camera) + " changes the camera";
        }
    }
    if (device == Device::Touch) {
        switch (hint) {
            case Walk:
                return "Walk to the yellow disc beside your truck with the on-screen controls";
            case Drive:
                return "Hold the green pedal, bottom right, to drive";
            case Brake:
                return "The red pedal brakes";
            case Steer:
                return TouchSteering(engine());
            case HornHint:
                return "Press Horn to sound the horn";
            default:
                return "Cam, top right, changes the camera";
        }
    }
    // Any device other than pad or touch ends up here and gets the key wording.
    switch (hint) {
        case Walk:
            return "Walk to the yellow disc beside your truck: " + Keys(b, A::Accelerate) + ", " +
                   Keys(b, A::SteerLeft) + ", " + Keys(b, A::Reverse) + ", " + Keys(b, A::SteerRight);
        case Drive:
            return "Hold " + Keys(b, A::Accelerate) + " to drive";
        case Brake:
            return Keys(b, A::Brake) + " brakes; " + Keys(b, A::Reverse) + " reverses";
        case Steer:
            return Keys(b, A::SteerLeft) + " and " + Keys(b, A::SteerRight) + " steer";
        case HornHint:
            return Keys(b, A::Horn) + " sounds the horn";
        default:
            return Keys(b, A::Camera) + " changes the camera";
    }
}

void FirstTimeHints::Update() {
    if (step >= AllDone) return;
    const Phase phase = Now();
    if (phase == Elsewhere) return Show("");
    // Taking the wheel is what ends the walking hint. The time spent walking is cleared so that
    // the drive hint gets its own full minimum.
    if (phase == AtTheWheel && step == Walk) {
        step = Drive;
        shownFor = 0.0f;
    }
    // On foot again after the first drive, the hint is hidden but shownFor is kept, so it carries
    // on from the same time back at the wheel.
    if (phase == OnFoot && step != Walk) return Show("");
    shownFor += engine().clock.frameTime;
    // Done looks at the current frame only. With the default times, a throttle held from 1 s ends
    // the drive hint at 2.5 s, one released at 2 s does not count, and with no input the hint ends
    // at 8 s. Horn and camera hints run the full 8 s, since Done is false for them.
    if (step != Walk && shownFor >= minSeconds && (Done(step) || shownFor >= hintSeconds)) {
        ++step;
        shownFor = 0.0f;
        if (step == AllDone) {
            // Stored only after the last hint, so a player who leaves earlier begins again with
            // walking next time.
            PlayerPrefs::SetInt(engine(), StoreKeys::FirstDriveHints, 1);
            return Show("");
        }
    }
    Show(Words(step));
}

// Called every frame, so the panel and the text are each touched only when they differ from what
// is wanted. Empty words mean a hidden panel, and either reference may be unset.
void FirstTimeHints::Show(const std::string& words) {
    if (GameObject* p = panel.Get(); p && p->activeSelf() != !words.empty()) p->SetActive(!words.empty());
    if (Text* text = line.Get(); text && text->text != words) text->text = words;
}
