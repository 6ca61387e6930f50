#pragma once
// What every fuzz target shares: a quiet developer log, a store in memory and a
// temporary profile, so that no input can touch the machine's own profile.
#include <cstddef>
#include <cstdint>
#include <string>

// Called at the start of every input: sets up once, then forgets the last input's log.
void PrepareFuzzRun();
// The game's content folder (scenes name its templates, clips and textures).
std::string FuzzContentDir();

// Each target defines the libFuzzer entry point.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
