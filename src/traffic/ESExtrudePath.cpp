#include "ESExtrudePath.h"

#include "ES_Assign_Path.h"
#include "OwnComponent.h"
#include "TrafficAssets.h"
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

void ESExtrudePath::Update() {
    if (!assetsLooked) {
        if (ExtrudeTex.empty()) ExtrudeTex = TrafficAssets::LoadTexture("Texture/Extrude");
        branchingMaterial = TrafficAssets::LoadMaterial("Material/ExtrudedMesh");
        ordinaryMaterial = TrafficAssets::LoadMaterial("Material/MeshMat");
        assetsLooked = true;
    }
    const GameObject& node = gameObject();
    if (node.components().size() != componentsSeen) {
        componentsSeen = node.components().size();
        marker = OwnComponent<MeshRenderer>(node);
        spawn = OwnComponent<ES_Assign_Path>(node);
    }
    if (MeshRenderer* renderer = marker.Get()) {
        SetSharedMaterial(*renderer, Extrudedpath.empty() ? ordinaryMaterial : branchingMaterial);
    }
    if (ES_Assign_Path* assign = spawn.Get(); assign && assign->Path.Get() != node.parent())
        assign->Path = node.parent();
}
