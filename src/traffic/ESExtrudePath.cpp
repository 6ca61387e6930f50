/*
 * Gives a path node's marker the material for its kind and keeps its spawn component pointed at
 * the node's parent. Update compares a structure version and the branch state with those last
 * seen, and does the work only on a change.
 */
#include "ESExtrudePath.h"

#include "ES_Assign_Path.h"
#include "OwnComponent.h"
#include "TrafficAssets.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "render/MeshRenderer.h"

namespace {
const auto table = TypeTable<ESExtrudePath>("ESExtrudePath")
                       .Field("Extrudedpath", &ESExtrudePath::Extrudedpath)
                       .Field("Added", &ESExtrudePath::Added)
                       .Field("ExtrudeTex", &ESExtrudePath::ExtrudeTex);

void SetSharedMaterial(MeshRenderer& renderer, const Material& material) {
    if (renderer.materials.empty()) {
        renderer.materials.push_back(material);
    } else if (renderer.materials[0] != material) {
        renderer.materials[0] = material;
    }
}
}  // namespace

void ESExtrudePath::Awake() { running = &engine(); }

void ESExtrudePath::Update() {
    // The marker's look and the spawn node's path follow the hierarchy and the branch
    // list: a frame in which neither changed leaves them as they are.
    const uint64_t version = running->structureVersion();
    // Only emptiness counts: a second branch added to a list that has one changes neither the
    // material nor the path.
    const bool branching = !Extrudedpath.empty();
    if (version == structureSeen && branching == branchingSeen) return;
    // Must come first: it refreshes `spawn`, which is read just below.
    ShowKind();
    GameObject* parent = gameObject().parent();
    if (ES_Assign_Path* assign = spawn.Get(); assign && assign->Path.Get() != parent) assign->Path = parent;
    // This is the version read before the work, so a change made during the work is noticed next
    // frame.
    structureSeen = version;
    branchingSeen = branching;
}

void ESExtrudePath::ShowKind() {
    if (!assetsLooked) {
        if (ExtrudeTex.empty()) ExtrudeTex = TrafficAssets::LoadTexture(engine(), "Texture/Extrude");
        branchingMaterial = TrafficAssets::LoadMaterial(engine(), "Material/ExtrudedMesh");
        ordinaryMaterial = TrafficAssets::LoadMaterial(engine(), "Material/MeshMat");
        assetsLooked = true;
    }
    const GameObject& node = gameObject();
    // The initial count of -1 matches no real one, so the first call looks both up.
    if (node.components().size() != componentsSeen) {
        componentsSeen = node.components().size();
        marker = OwnComponent<MeshRenderer>(node);
        spawn = OwnComponent<ES_Assign_Path>(node);
    }
    if (MeshRenderer* renderer = marker.Get()) {
        SetSharedMaterial(*renderer, Extrudedpath.empty() ? ordinaryMaterial : branchingMaterial);
    }
}
