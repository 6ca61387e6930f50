#pragma once
#include <string>

// Where the game's content folder is when none was named: "content" in the current
// folder if it holds a build.json, else the first "content" with one beside the
// binary or in a folder above it (or in its share/tanker, as installed), else the
// source tree the binary was built from.
// Returns "content" when none is found, so the error names the usual place.
std::string LocateContent(const std::string& binaryPath);
