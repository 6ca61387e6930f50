/*
 * Loads models through a shared cache and computes node poses. A caller takes RestPoses, lets
 * Apply overwrite what an animation drives, and passes the result to WorldMatrices, which chains
 * each node to its parent. Poses and matrices are indexed like `nodes`, so an index from FindNode
 * fits them all.
 */
#include "Model.h"

#include "GltfReader.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <map>
#include <mutex>

glm::mat4 Model::NodePose::Matrix() const {
    // Read right to left: scale, then rotate, then move, so the translation is not scaled by the
    // node's own scale.
    return glm::translate(glm::mat4(1.0f), translation) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1.0f), scale);
}

std::shared_ptr<const Model> Model::Load(const std::string& path, std::string& error) {
    auto model = std::make_shared<Model>();
    if (!GltfReader::Read(path, *model, error)) {
        error = "model " + path + ": " + error;
        return nullptr;
    }
    // Computed once, after the read has filled the nodes and roots, so that unposed models can
    // reuse it.
    model->restWorld = model->WorldMatrices(model->RestPoses());
    return model;
}

std::shared_ptr<const Model> Model::Shared(const std::string& path, std::string& error) {
    // A failed read is remembered too, so a broken file is reported the same way each time.
    static std::mutex lock;
    // Entries are never dropped, so a file changed on disk is not read again. The key is the path
    // as spelled: two spellings make two entries.
    static std::map<std::string, std::pair<std::shared_ptr<const Model>, std::string>> cache;
    // Held during the load too, so threads asking for the same file read it once and the others
    // wait.
    std::lock_guard guard(lock);
    auto it = cache.find(path);
    if (it == cache.end()) {
        std::string reason;
        auto model = Load(path, reason);
        it = cache.emplace(path, std::make_pair(std::move(model), std::move(reason))).first;
    }
    if (!it->second.first) error = it->second.second;
    return it->second.first;
}

int Model::FindNode(std::string_view name) const {
    // With duplicate names the first node wins.
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].name == name) return int(i);
    }
    return -1;
}

const Model::Animation* Model::FindAnimation(std::string_view name) const {
    for (const Animation& a : animations) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

std::vector<Model::NodePose> Model::RestPoses() const {
    std::vector<NodePose> poses;
    poses.reserve(nodes.size());
    for (const Node& n : nodes) poses.push_back(n.pose);
    return poses;
}

namespace {
glm::vec4 Sample(const Model::Channel& c, float time) {
    const auto& t = c.times;
    // Times outside the keys hold the end values. This also means the search below finds a key on
    // both sides.
    if (time <= t.front()) return c.values.front();
    if (time >= t.back()) return c.values.back();
    // With keys at 0, 1 and 2, a time of 1.5 gives `next` 2, `prev` 1 and `f` 0.5; a time of
    // exactly 1 gives `prev` 1 and `f` 0.
    const size_t next = size_t(std::upper_bound(t.begin(), t.end(), time) - t.begin());
    const size_t prev = next - 1;
    if (c.interpolation == Model::Interpolation::Step) return c.values[prev];
    const float f = (time - t[prev]) / std::max(t[next] - t[prev], 1e-6f);
    const glm::vec4 a = c.values[prev], b = c.values[next];
    if (c.path != Model::Path::Rotation) return glm::mix(a, b, f);
    // Channel values hold x, y, z, w, while this glm constructor takes w first.
    glm::quat qa(a.w, a.x, a.y, a.z), qb(b.w, b.x, b.y, b.z);
    if (glm::dot(qa, qb) < 0.0f) qb = -qb;  // the short way round
    const glm::quat q = glm::normalize(glm::slerp(qa, qb, f));
    return {q.x, q.y, q.z, q.w};
}
}  // namespace

void Model::Apply(const Animation& animation, float time, std::vector<NodePose>& poses) const {
    for (const Channel& c : animation.channels) {
        // Sample needs at least one key, so an empty channel is skipped, as is one whose node lies
        // outside `poses`. Whatever no channel drives keeps the pose passed in.
        if (c.node < 0 || size_t(c.node) >= poses.size() || c.times.empty()) continue;
        const glm::vec4 v = Sample(c, time);
        NodePose& pose = poses[size_t(c.node)];
        switch (c.path) {
            case Path::Translation:
                pose.translation = glm::vec3(v);
                break;
            case Path::Rotation:
                pose.rotation = glm::quat(v.w, v.x, v.y, v.z);
                break;
            case Path::Scale:
                pose.scale = glm::vec3(v);
                break;
        }
    }
}

std::vector<glm::mat4> Model::WorldMatrices(const std::vector<NodePose>& poses) const {
    // A node that cannot be reached from the roots keeps the identity.
    std::vector<glm::mat4> world(nodes.size(), glm::mat4(1.0f));
    // Parents come before their children in this walk, so each parent is ready when read.
    std::vector<int> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const Node& n = nodes[size_t(i)];
        const glm::mat4 local = poses[size_t(i)].Matrix();
        world[size_t(i)] = n.parent < 0 ? local : world[size_t(n.parent)] * local;
        // Children are pushed in reverse so that they are popped in their listed order.
        stack.insert(stack.end(), n.children.rbegin(), n.children.rend());
    }
    return world;
}
