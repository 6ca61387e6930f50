/*
 * Cycles a follow camera through a table of views by scaling the distance and height the scene
 * gave it.
 */
#include "CameraSwitch.h"

#include "engine/TypeTable.h"
#include "vehicle/FollowCamera.h"

namespace {
const auto table = TypeTable<CameraSwitch>("CameraSwitch")
                       .Field("followCamera", &CameraSwitch::followCamera)
                       .Reading("view", &CameraSwitch::view)
                       .Operation("NextCamera", &CameraSwitch::NextCamera);

// Distance behind and height above the truck, as fractions of the chase view's.
struct View {
    float distance, height;
};
// The first entry must stay 1, 1: coming round to index 0 is what restores the scene's own view.
constexpr View views[] = {{1.0f, 1.0f}, {0.6f, 0.6f}, {1.6f, 2.6f}};
constexpr int viewCount = sizeof(views) / sizeof(views[0]);
}  // namespace

void CameraSwitch::NextCamera() {
    FollowCamera* camera = followCamera.Get();
    if (!camera) return;
    // Captured once, at the first switch, because later the camera holds scaled values. Scaling
    // from the originals keeps rounds from adding up: distance 10 and height 5 become 6 and 3,
    // then 16 and 13, then 10 and 5 again.
    if (!captured) {
        chaseDistance = camera->distance;
        chaseHeight = camera->height;
        captured = true;
    }
    view = (view + 1) % viewCount;
    camera->distance = chaseDistance * views[view].distance;
    camera->height = chaseHeight * views[view].height;
}
