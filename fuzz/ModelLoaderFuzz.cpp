// Any bytes as a .glb model: read or refused with a reason; a model that reads can be
// posed by each of its animations at any time without reading outside what it holds.
#include "FuzzSetup.h"
#include "render/GltfReader.h"
#include "render/Model.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PrepareFuzzRun();
    Model model;
    std::string error;
    if (!GltfReader::ReadBinary(data, size, model, error)) {
        if (error.empty()) std::abort();  // refused without a reason
        return 0;
    }
    for (const Model::Mesh& mesh : model.meshes) {
        for (const Model::Primitive& p : mesh.primitives) {
            for (uint32_t i : p.indices) {
                if (i >= p.vertices.size()) std::abort();  // an index the reader let through
            }
        }
    }
    std::vector<Model::NodePose> poses = model.RestPoses();
    for (const Model::Animation& animation : model.animations) {
        for (float time : {-1.0f, 0.0f, 0.37f, animation.duration, animation.duration + 5.0f}) {
            model.Apply(animation, time, poses);
        }
    }
    if (model.WorldMatrices(poses).size() != model.nodes.size()) std::abort();
    return 0;
}
