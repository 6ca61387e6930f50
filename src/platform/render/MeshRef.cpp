/*
 * Splits a mesh name at its first "#" into a file and a node, and ties it to a shared Model. A
 * scene read resolves model names at once, while simple shape names pass through unloaded.
 */
#include "MeshRef.h"

#include "Model.h"

bool MeshRef::IsModelName(std::string_view name) {
    const std::string_view file = name.substr(0, name.find('#'));
    return file.ends_with(".glb");
}

std::string_view MeshRef::nodeName() const {
    // "models/a.glb#Wheel" gives "Wheel"; no "#", or nothing after it, gives an empty view, which
    // Resolve takes as the whole model.
    const size_t hash = name.find('#');
    return hash == std::string::npos ? std::string_view() : std::string_view(name).substr(hash + 1);
}

bool MeshRef::Resolve(const std::string& contentDir, std::string& error) {
    // Cleared first and set last, so a failed call leaves no earlier model behind.
    model = nullptr;
    node = -1;
    ResolveContext context;
    context.contentDir = contentDir;
    const std::string path = context.AssetFile(file(), "model file", error);
    if (path.empty()) return false;
    auto loaded = Model::Shared(path, error);
    if (!loaded) return false;
    if (!nodeName().empty()) {
        node = loaded->FindNode(nodeName());
        if (node < 0) {
            error = "model " + path + " has no node named \"" + std::string(nodeName()) + "\"";
            return false;
        }
    }
    model = std::move(loaded);
    return true;
}

bool FieldTraits<MeshRef>::Read(const Value& v, MeshRef& out, const ResolveContext& ctx, std::string& error) {
    if (!v.IsString()) return FieldDetail::Mismatch(v, Name(), error);
    MeshRef read(v.AsString());
    if (read.IsModel() && !read.Resolve(ctx.contentDir, error)) return false;
    out = std::move(read);
    return true;
}
