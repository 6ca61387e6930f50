#pragma once
#include <cstddef>
#include <string>

class Model;

// Reads glTF 2.0 binary files (.glb) through tinygltf into a Model, turning glTF's right-handed axes
// (+x left) into the game's (+x right) by mirroring x. False with the reason in
// `error` (without the file name) when the file cannot be drawn as it stands.
namespace GltfReader {
bool Read(const std::string& path, Model& out, std::string& error);
// The same for the bytes of a .glb file (any bytes: they are checked, never trusted).
bool ReadBinary(const unsigned char* bytes, size_t size, Model& out, std::string& error);
}  // namespace GltfReader
