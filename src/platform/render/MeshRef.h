#pragma once
#include "engine/FieldTraits.h"

#include <memory>
#include <string>
#include <string_view>

class Model;

// What a MeshRenderer draws: a simple shape by name ("Box", see PrimitiveMesh) or a
// glTF binary model (.glb) under the content folder, whole ("models/truck_a.glb") or one node of it
// with the nodes below ("models/truck_a.glb#WheelFL", drawn with that node at the
// object's origin). Read from a scene, a model is loaded then: a missing or malformed
// file, or a node it lacks, refuses the scene with the file and the reason. Set from
// code, the model is loaded when first drawn.
struct MeshRef {
    std::string name = "Box";
    std::shared_ptr<const Model> model;  // null for a simple shape, or not yet loaded
    int node = -1;                       // the node drawn, -1 for the whole model

    MeshRef() = default;
    MeshRef(std::string n) : name(std::move(n)) {}
    MeshRef(const char* n) : name(n) {}

    // Names a model file: ends in ".glb" (binary glTF), before any "#node".
    bool IsModel() const { return IsModelName(name); }
    static bool IsModelName(std::string_view name);
    std::string_view file() const { return std::string_view(name).substr(0, name.find('#')); }
    std::string_view nodeName() const;  // empty for the whole model

    // Loads the model `name` names from `contentDir`; false with the reason otherwise.
    bool Resolve(const std::string& contentDir, std::string& error);

    bool operator==(std::string_view other) const { return name == other; }
};

template <>
struct FieldTraits<MeshRef> {
    static std::string Name() { return "mesh name"; }
    static bool Read(const Value& v, MeshRef& out, const ResolveContext& ctx, std::string& error);
    static Value Write(const MeshRef& in) { return Value(in.name); }
};
