#pragma once
#include <string>

class Model;

// Reads glTF 2.0 through tinygltf into a Model, turning glTF's right-handed axes
// (+x left) into the game's (+x right) by mirroring x. False with the reason in
// `error` (without the file name) when the file cannot be drawn as it stands.
namespace GltfReader {
bool Read(const std::string& path, Model& out, std::string& error);
}
