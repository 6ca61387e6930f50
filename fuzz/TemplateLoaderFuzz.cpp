// Any bytes as a template file: checked as the validator checks it, then instantiated
// into a live scene and run for a frame; never a crash, a hang or undefined behaviour.
#include "FuzzSetup.h"
#include "engine/Engine.h"
#include "engine/ResolveContext.h"
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneFile.h"
#include "engine/Template.h"
#include "store/PlayerPrefs.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PrepareFuzzRun();
    Engine engine;
    PlayerPrefs::UseMemoryStore(engine);
    engine.scenes.SetContentDir(FuzzContentDir());
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    auto def = std::make_shared<const ObjectDef>(SceneFile::ParseTemplate("fuzz.json", text, errors));
    if (!errors.empty()) return 0;
    {
        Scene scratch(engine, "template", -1);
        SceneBuilder builder("fuzz.json", errors);
        ResolveContext context;
        context.scene = &scratch;
        context.contentDir = engine.scenes.ContentDir();
        context.root = builder.Create(*def, scratch);
        builder.ApplyFields(context);
    }
    if (!errors.empty()) return 0;
    engine.scenes.CreateScene("Fuzz");
    const Template copy{"fuzz", def};
    copy.Instantiate(engine);
    copy.Instantiate(engine);
    engine.RunFrames(2);
    return 0;
}
