/*
 * Checks a content folder by parsing and building what its files describe, collecting the problems
 * into one list. Check first points the engine at the folder, then goes through the listed scenes,
 * the other scene files, the templates and the remaining kinds of file. The helpers append to the
 * same list and return, so one bad file does not hide the problems of the next. The scenes built
 * along the way are locals, discarded after each file.
 */
#include "ContentValidator.h"

#include "engine/Engine.h"
#include "engine/ResolveContext.h"
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneFile.h"
#include "nav/RoadMap.h"
#include "services/MediationSettings.h"
#include "traffic/TrafficAssets.h"

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {
void CheckSceneFile(Engine& engine, const std::string& path, std::vector<std::string>& problems) {
    std::string text, error;
    if (!SceneFile::ReadText(path, text, error)) {
        problems.push_back(error);
        return;
    }
    // Parse problems do not stop the build, so mistakes found by either step are reported
    // together.
    SceneDef def = SceneFile::ParseScene(path, text, problems);
    Scene scene(engine, def.name, -1);
    SceneBuilder::BuildScene(def, scene, path, problems);
}

void CheckTemplateFile(Engine& engine, const std::string& path, std::vector<std::string>& problems) {
    std::string text, error;
    if (!SceneFile::ReadText(path, text, error)) {
        problems.push_back(error);
        return;
    }
    const size_t before = problems.size();
    ObjectDef def = SceneFile::ParseTemplate(path, text, problems);
    // The list may already hold earlier files' problems, so its size is compared rather than
    // tested for empty: with 3 before and 4 after, this template had a parse problem and is not
    // built.
    if (problems.size() != before) return;
    Scene scratch(engine, "template", -1);
    SceneBuilder builder(path, problems);
    ResolveContext context;
    context.scene = &scratch;
    context.contentDir = engine.scenes.ContentDir();
    // The object tree is created first, because the fields are applied against this root and
    // scene.
    context.root = builder.Create(def, scratch);
    builder.ApplyFields(context);
}
// The content files read outside the scene loader, where the folder has them: the ads
// account's settings, the traffic's assets and the road map.
void CheckOtherFiles(Engine& engine, const std::string& contentDir, std::vector<std::string>& problems) {
    std::error_code ec;
    const std::string settings = contentDir + "/" + MediationSettings::fileName;
    if (fs::exists(settings, ec)) {
        std::string text, error;
        if (!SceneFile::ReadText(settings, text, error)) {
            problems.push_back(error);
        } else {
            for (std::string& problem : MediationSettings::Check(settings, text))
                problems.push_back(std::move(problem));
        }
    }
    ResolveContext context;
    context.contentDir = engine.scenes.ContentDir();
    TrafficAssets::CheckFiles(context, problems);
    // A missing folder sets ec and gives an empty range, so these files are optional.
    for (auto& file : fs::directory_iterator(fs::path(contentDir) / "Path", ec)) {
        if (file.path().extension() == ".json") CheckTemplateFile(engine, file.path().string(), problems);
    }
    const std::string roads = contentDir + "/maps/roads.json";
    if (fs::exists(roads, ec)) {
        std::string text, error;
        RoadMap map;
        if (!SceneFile::ReadText(roads, text, error)) {
            problems.push_back(error);
        } else {
            map.Parse(roads, text, problems);
        }
    }
}
}  // namespace

std::vector<std::string> ContentValidator::Check(const std::string& contentDir) {
    std::vector<std::string> problems;
    std::string error;
    // This comes before the rest because the build list and the resolve contexts are read from the
    // engine's scenes.
    if (!engine.scenes.SetContentDir(contentDir, &error)) {
        problems.push_back(error);
        return problems;
    }
    std::set<std::string> listed;
    for (auto& entry : engine.scenes.BuildList()) {
        const std::string path = contentDir + "/" + entry.path;
        // Canonical paths make different spellings of one file equal, such as scenes/a.json and
        // scenes/./a.json, so a listed scene is not checked again below. The weak form also
        // accepts a path that does not exist, which is left to CheckSceneFile.
        listed.insert(fs::weakly_canonical(path).string());
        CheckSceneFile(engine, path, problems);
    }
    // Scenes outside the build list (fixtures, work in progress) are checked too.
    const fs::path scenes = fs::path(contentDir) / "scenes";
    std::error_code ec;
    for (auto& file : fs::recursive_directory_iterator(scenes, ec)) {
        if (file.path().extension() == ".json" && !listed.count(fs::weakly_canonical(file.path()).string())) {
            CheckSceneFile(engine, file.path().string(), problems);
        }
    }
    for (auto& file : fs::recursive_directory_iterator(fs::path(contentDir) / "templates", ec)) {
        if (file.path().extension() == ".json") CheckTemplateFile(engine, file.path().string(), problems);
    }
    CheckOtherFiles(engine, contentDir, problems);
    return problems;
}
