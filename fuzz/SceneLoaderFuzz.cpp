// Any bytes as a scene file: loaded and run for a frame, or refused with messages;
// never a crash, a hang or undefined behaviour.
#include "FuzzSetup.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneFile.h"
#include "store/PlayerPrefs.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PrepareFuzzRun();
    Engine engine;
    PlayerPrefs::UseMemoryStore(engine);
    engine.scenes.SetContentDir(FuzzContentDir());
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    const SceneDef def = SceneFile::ParseScene("fuzz.json", text, errors);
    if (!errors.empty()) return 0;
    auto scene = std::make_unique<Scene>(engine, def.name.empty() ? "Fuzz" : def.name, -1);
    if (!SceneBuilder::BuildScene(def, *scene, "fuzz.json", errors)) return 0;
    // A scene that loads goes live as a load would make it: Awake, Start, a frame.
    engine.scenes.Install(std::move(scene));
    engine.RunFrames(2);
    return 0;
}
