// Any bytes as one of the content files read outside the scene loader (the first byte
// picks which: the ads account's settings, a mesh asset, a material asset, the road
// map): refused with problems named by file, or read into values the game can use.
#include "FuzzSetup.h"
#include "engine/ResolveContext.h"
#include "nav/RoadMap.h"
#include "services/MediationSettings.h"
#include "traffic/TrafficAssets.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {
void Check(bool holds) {
    if (!holds) std::abort();
}

bool Named(const std::vector<std::string>& problems, const std::string& file) {
    for (const std::string& problem : problems) {
        if (problem.rfind(file + ": ", 0) != 0) return false;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PrepareFuzzRun();
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    ResolveContext context;
    context.contentDir = FuzzContentDir();
    std::vector<std::string> problems;
    switch (data[0] % 4) {
        case 0: {
            std::map<std::string, std::string> read;
            problems = MediationSettings::Check("settings.json", text, &read);
            Check(Named(problems, "settings.json"));
            if (problems.empty()) Check(read.size() == 5);
            break;
        }
        case 1: {
            const std::string mesh = TrafficAssets::ParseMesh("mesh.json", text, context, problems);
            Check(Named(problems, "mesh.json") && problems.empty() != mesh.empty());
            break;
        }
        case 2: {
            const auto material = TrafficAssets::ParseMaterial("material.json", text, context, problems);
            Check(Named(problems, "material.json") && problems.empty() == material.has_value());
            if (material) {
                for (int i = 0; i < 4; ++i) Check(std::isfinite(material->color[i]));
            }
            break;
        }
        default: {
            RoadMap map;
            const bool read = map.Parse("roads.json", text, problems);
            Check(Named(problems, "roads.json") && read == problems.empty());
            // A map that reads plans routes without failing, wherever they go.
            if (read) map.Route({0.0f, 0.0f}, {100.0f, -50.0f}, glm::vec2(1.0f, 0.0f));
            break;
        }
    }
    return 0;
}
