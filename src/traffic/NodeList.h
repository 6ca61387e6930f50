#pragma once
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <vector>

// The nodes of a path (or of an overtaking path): every object below `parent` in
// hierarchy order (depth-first, a parent before its children, siblings in their
// order), `parent` itself left out. Empty when `parent` is null.
std::vector<Ref<GameObject>> NodeListOf(const GameObject* parent);
