#pragma once
#include "core/SceneContent.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <string_view>

// Shows or hides a scene object; a missing one is logged as `component`: `field`
// and left alone.
inline void SetShown(const Ref<GameObject>& object, bool shown, std::string_view component, std::string_view field) {
    if (GameObject* o = SceneContent::Require(object, component, field)) o->SetActive(shown);
}
