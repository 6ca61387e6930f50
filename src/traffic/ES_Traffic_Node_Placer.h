#pragma once
#include "engine/Component.h"
#include "engine/FieldTraits.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "render/Material.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

// Axis the node-placing tool aligns nodes along (editing tool only).
enum class AlignAxis {
    Zaxis = 0,
    Xaxis = 1
};
template <>
struct EnumRange<AlignAxis> {
    static constexpr int first = 0, last = 1;
};

// On every path object; the path's nodes are the objects below it in hierarchy order.
// Every frame it loads its assets ("Path/node", "Mesh/Sphere", "Material/MeshMat" and
// the tool icons; a missing asset leaves its field empty), shows the node markers only
// in `DebugMode` (set again whenever the mode or the path's nodes change), gives the first node of a path that is no branch path an
// `ES_Assign_Path`, finds the spawner object "SpawnPoint" (creating one with an
// `ES_AI_Speed_regulator` when the level has none) and registers the first node there
// once as a spawn node, unless `NotSpawnPoint` is set. A frame in which nothing of that
// changed (the hierarchy, the flags, the spawner) does nothing.
class ESExtrudePath;
class Engine;

class ES_Traffic_Node_Placer : public Component {
public:
    std::vector<Ref<GameObject>> nodes;
    bool ExtrudedPath = false;   // a branch path: its first node gets no ES_Assign_Path
    bool NotSpawnPoint = false;  // its first node is never a spawn node
    bool DebugMode = false;      // node markers shown
    float Raduis = 1.0f;         // marker size, metres
    glm::vec4 linecolor{1.0f};   // editor lines between nodes, RGBA
    bool Merg = false;           // editor drawing closes the loop
    Template spawnnode;          // node template, asset "Path/node"
    std::string MeshNode;        // marker mesh, from asset "Mesh/Sphere"
    Material MeshMaterial;       // marker material, asset "Material/MeshMat"
    std::string DeleteTex, DeleteLastTex, DebugTex, AlignTex, RightTex, LeftTex;  // tool icons
    Ref<GameObject> SpawnPoint;  // the object named "SpawnPoint", found each frame

    // State of the node-placing tool; the running game does not use it.
    bool Align = false;
    Ref<GameObject> LastNode;
    AlignAxis _alignaxis = AlignAxis::Zaxis;
    std::vector<Ref<GameObject>> mek;
    bool done = false;
    bool IsSelected = false;

    void Awake() override;
    void Update() override;

private:
    // What the upkeep last saw; the same again means nothing to do.
    struct Upkept {
        uint64_t structure = static_cast<uint64_t>(-1);
        bool spawner = false;
        int flags = -1;
        bool operator==(const Upkept&) const = default;
    };
    Upkept Now() const;
    void Upkeep();
    void LoadAssets();
    void ShowMarkers();
    void SetMarkers(GameObject& object) const;
    void AssignSpawnNode(GameObject& first) const;
    void FindSpawner();
    void RegisterSpawnNode(GameObject& first) const;

    bool assetsLooked = false;  // content does not change while the game runs
    // What the markers were last set to, and for how many nodes.
    int markersShown = -1;
    size_t markedNodes = 0;
    mutable bool missingMarkerReported = false;
    Upkept upkept;
    Engine* running = nullptr;  // this path's engine, looked up once
};
