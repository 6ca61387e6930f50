#include "MeshRenderer.h"

#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<MeshRenderer>("MeshRenderer")
                       .Field("mesh", &MeshRenderer::mesh)
                       .Field("size", &MeshRenderer::size)
                       .Field("color", &MeshRenderer::color)
                       .Field("materials", &MeshRenderer::materials)
                       .Property<bool>(
                           "enabled", [](const MeshRenderer& m) { return m.enabled(); },
                           [](MeshRenderer& m, bool v) { m.SetEnabled(v); });
}
