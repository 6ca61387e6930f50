#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "render/Material.h"

#include <cstdint>
#include <string>
#include <vector>

class ES_Assign_Path;
class Engine;
class MeshRenderer;

// On every path node. `Extrudedpath` lists the branch paths a vehicle may turn onto
// at this node (empty for an ordinary node). Every frame the node shows its kind in
// debug mode (its marker takes the material "Material/ExtrudedMesh" when it has
// branches, "Material/MeshMat" otherwise) and keeps the `Path` of its `ES_Assign_Path`,
// if it has one, pointed at its parent. Both are looked at again only in frames after
// the hierarchy (objects or components made, moved or destroyed) or the branch list changed.
class ESExtrudePath : public Component {
public:
    std::vector<Ref<GameObject>> Extrudedpath;
    bool Added = false;      // registered as a spawn node
    std::string ExtrudeTex;  // editor icon, asset "Texture/Extrude"

    void Awake() override;
    void Update() override;

private:
    void ShowKind();

    Engine* running = nullptr;  // this node's engine, looked up once: thousands of nodes ask every frame
    uint64_t structureSeen = static_cast<uint64_t>(-1);
    bool branchingSeen = false;
    // Content does not change while the game runs: each asset is looked up once.
    bool assetsLooked = false;
    Material branchingMaterial, ordinaryMaterial;
    // The node's marker and spawn component, looked up again when its components change.
    size_t componentsSeen = static_cast<size_t>(-1);
    Ref<MeshRenderer> marker;
    Ref<ES_Assign_Path> spawn;
};
