/*
 * Keeps a path object's markers, spawn node and spawner link up to date, behind a cheap comparison
 * of snapshots. When a snapshot differs, `Upkeep` loads assets, sets markers, equips the first
 * node, looks up the spawner and then registers the node there. Registration comes last because it
 * reads the `SpawnPoint` that the lookup sets. The spawner is shared by the paths, and the `Added`
 * flag on the node prevents a second entry.
 */
#include "ES_Traffic_Node_Placer.h"

#include "ESExtrudePath.h"
#include "ES_AI_Speed_regulator.h"
#include "ES_Assign_Path.h"
#include "OwnComponent.h"
#include "TrafficAssets.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TypeTable.h"
#include "render/MeshRenderer.h"

namespace {
const auto table = TypeTable<ES_Traffic_Node_Placer>("ES_Traffic_Node_Placer")
                       .Field("nodes", &ES_Traffic_Node_Placer::nodes)
                       .Field("ExtrudedPath", &ES_Traffic_Node_Placer::ExtrudedPath)
                       .Field("NotSpawnPoint", &ES_Traffic_Node_Placer::NotSpawnPoint)
                       .Field("DebugMode", &ES_Traffic_Node_Placer::DebugMode)
                       .Field("Raduis", &ES_Traffic_Node_Placer::Raduis)
                       .Field("linecolor", &ES_Traffic_Node_Placer::linecolor)
                       .Field("Merg", &ES_Traffic_Node_Placer::Merg)
                       .Field("spawnnode", &ES_Traffic_Node_Placer::spawnnode)
                       .Field("MeshNode", &ES_Traffic_Node_Placer::MeshNode)
                       .Field("MeshMaterial", &ES_Traffic_Node_Placer::MeshMaterial)
                       .Field("DeleteTex", &ES_Traffic_Node_Placer::DeleteTex)
                       .Field("DeleteLastTex", &ES_Traffic_Node_Placer::DeleteLastTex)
                       .Field("DebugTex", &ES_Traffic_Node_Placer::DebugTex)
                       .Field("AlignTex", &ES_Traffic_Node_Placer::AlignTex)
                       .Field("RightTex", &ES_Traffic_Node_Placer::RightTex)
                       .Field("LeftTex", &ES_Traffic_Node_Placer::LeftTex)
                       .Field("SpawnPoint", &ES_Traffic_Node_Placer::SpawnPoint)
                       .Field("Align", &ES_Traffic_Node_Placer::Align)
                       .Field("LastNode", &ES_Traffic_Node_Placer::LastNode)
                       .Field("_alignaxis", &ES_Traffic_Node_Placer::_alignaxis)
                       .Field("mek", &ES_Traffic_Node_Placer::mek)
                       .Field("done", &ES_Traffic_Node_Placer::done)
                       .Field("IsSelected", &ES_Traffic_Node_Placer::IsSelected);

constexpr const char* spawnerName = "SpawnPoint";

// A field that already holds a value is kept, so icons set beforehand win over the default asset.
void LoadIcon(const Engine& engine, std::string& field, std::string_view asset) {
    if (field.empty()) field = TrafficAssets::LoadTexture(engine, asset);
}

}  // namespace

// `Now` dereferences this pointer, so it must be set before the first `Update`.
void ES_Traffic_Node_Placer::Awake() { running = &engine(); }

void ES_Traffic_Node_Placer::Update() {
    const Upkept now = Now();
    if (now == upkept) return;
    Upkeep();
    // Taken afresh because the upkeep changes its own inputs, for example by filling `LastNode` or
    // `SpawnPoint`. Storing the earlier snapshot would make the next frame look changed.
    upkept = Now();
}

// What the upkeep depends on: when none of it changed since the last upkeep, there is
// nothing to do (the markers are set, the spawn node assigned, found and registered). Only
// this path's own fields, the spawner and a counter are read: 140 paths ask every frame.
ES_Traffic_Node_Placer::Upkept ES_Traffic_Node_Placer::Now() const {
    const GameObject* spawner = SpawnPoint.Get();
    Upkept now;
    now.structure = running->structureVersion();
    // A spawner that was destroyed, deactivated or renamed counts as absent, which changes the
    // snapshot and triggers a new lookup.
    now.spawner = spawner && spawner->activeInHierarchy() && spawner->name == spawnerName;
    // One bit per condition: `DebugMode` with `Align` alone gives 4 + 8 = 12. The stored value
    // starts at -1, which no combination yields, so the first `Update` does the upkeep. A new flag
    // that affects the upkeep needs its own bit here.
    now.flags =
        (ExtrudedPath ? 1 : 0) | (NotSpawnPoint ? 2 : 0) | (DebugMode ? 4 : 0) | (Align ? 8 : 0) | (LastNode ? 16 : 0);
    return now;
}

void ES_Traffic_Node_Placer::Upkeep() {
    LoadAssets();
    ShowMarkers();
    const auto& children = gameObject().children();
    GameObject* first = children.empty() ? nullptr : children.front().get();
    // Applies only to a path whose single node has no children, and never replaces a `LastNode`
    // that is still set.
    if (!LastNode && Align && first && children.size() == 1 && first->children().empty()) LastNode = first;
    if (first && !ExtrudedPath) AssignSpawnNode(*first);
    // Runs even for a path without nodes, so such a path can also create the spawner.
    FindSpawner();
    if (first && !NotSpawnPoint) RegisterSpawnNode(*first);
}

void ES_Traffic_Node_Placer::LoadAssets() {
    // Assets are tried once; one that fails to load is not requested again by this component. A
    // preset `spawnnode` is kept, while the marker mesh and material are overwritten.
    if (assetsLooked) return;
    if (!spawnnode) spawnnode = TrafficAssets::LoadTemplate(engine(), "Path/node");
    MeshNode = TrafficAssets::LoadMesh(engine(), "Mesh/Sphere");
    MeshMaterial = TrafficAssets::LoadMaterial(engine(), "Material/MeshMat");
    LoadIcon(engine(), DeleteTex, "Texture/Delete 2");
    LoadIcon(engine(), DeleteLastTex, "Texture/DeleteLast");
    LoadIcon(engine(), DebugTex, "Texture/debug");
    LoadIcon(engine(), AlignTex, "Texture/Align");
    LoadIcon(engine(), RightTex, "Texture/right");
    LoadIcon(engine(), LeftTex, "Texture/left");
    assetsLooked = true;
}

void ES_Traffic_Node_Placer::ShowMarkers() {
    // Thousands of nodes: walked again only when the mode or the nodes change.
    const size_t count = gameObject().children().size();
    // `markersShown` starts at -1, equal to neither false nor true, so the first call walks the
    // nodes.
    if (markersShown == static_cast<int>(DebugMode) && markedNodes == count) return;
    SetMarkers(gameObject());
    markersShown = DebugMode;
    markedNodes = count;
}

// Recurses through everything below `object` but leaves the renderers of `object` itself alone.
// Comparing type pointers, with the renderer's looked up once, keeps the walk over many nodes
// cheap.
void ES_Traffic_Node_Placer::SetMarkers(GameObject& object) const {
    static const TypeInfo* const markerType = TypeInfo::ForComponent(typeid(MeshRenderer));
    for (auto& child : object.children()) {
        for (const auto& c : child->components()) {
            if (c->typeInfo() == markerType) c->SetEnabled(DebugMode);
        }
        SetMarkers(*child);
    }
}

void ES_Traffic_Node_Placer::AssignSpawnNode(GameObject& first) const {
    // Upkeep repeats whenever the snapshot changes, so this check keeps the node from gaining a
    // second component and the hint from being logged again.
    if (OwnComponent<ES_Assign_Path>(first)) return;
    first.AddComponent<ES_Assign_Path>();
    DevLog::Info(
        "Please add a trigger collider to the first node, i recomend a boxcollider. you can check testscene inorder "
        "to have better knowledge on how to add collider");
}

void ES_Traffic_Node_Placer::FindSpawner() {
    // Every path of a level looks for the same object every frame: the one found last is
    // taken again while it stays alive, active and so named, without a walk over the scene.
    GameObject* last = SpawnPoint.Get();
    // The name and active state are checked as well, since a live reference alone could point to
    // an object that no longer qualifies.
    if (last && last->activeInHierarchy() && last->name == spawnerName) return;
    SpawnPoint = engine().Find(spawnerName);
    if (SpawnPoint) return;
    // Found by every path from the next frame on.
    GameObject* created = gameObject().scene().CreateObject(spawnerName);
    created->AddComponent<ES_AI_Speed_regulator>();
}

void ES_Traffic_Node_Placer::RegisterSpawnNode(GameObject& first) const {
    GameObject* spawner = SpawnPoint.Get();
    auto* regulator = spawner ? spawner->GetComponent<ES_AI_Speed_regulator>() : nullptr;
    if (!regulator) return;  // a spawner object without its component is not repaired
    auto* marker = OwnComponent<ESExtrudePath>(first);
    if (!marker) {
        // Logged once per path component, as this point can be reached on each upkeep; the flag is
        // mutable because the method is const.
        if (!missingMarkerReported) DevLog::Error("ES_Traffic_Node_Placer: {}: ESExtrudePath is absent", first.Path());
        missingMarkerReported = true;
        return;
    }
    // The flag sits on the node's own component, so repeated upkeep does not add the node twice
    // and give it extra weight in the list.
    if (marker->Added) return;
    regulator->SpawnPoints.emplace_back(&first);
    marker->Added = true;
}
