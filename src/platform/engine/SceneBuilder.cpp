/*
 * Turns parsed definitions into objects with components, then fills in the component fields.
 * Create walks a definition tree depth first and queues each attached component in `pending`;
 * ApplyFields later works through that queue, when all the objects a field may refer to exist.
 * Problems are collected rather than stopping the work, so one run reports as many as it can.
 */
#include "SceneBuilder.h"

#include "Engine.h"
#include "GameObject.h"
#include "JsonFile.h"
#include "ResolveContext.h"
#include "Scene.h"
#include "TypeInfo.h"

void SceneBuilder::Fail(const std::string& where, const std::string& field, const std::string& message) {
    errors.push_back(JsonFile::Problem(file, where, field, message));
}

GameObject* SceneBuilder::Create(const ObjectDef& def, Scene& scene, GameObject* parent) {
    GameObject* object = parent ? parent->CreateChild(def.name) : scene.CreateObject(def.name);
    object->tag = def.tag;
    object->layer = def.layer;
    object->SetActive(def.active);
    object->transform.SetLocalPosition(def.position);
    object->transform.SetLocalEulerAngles(def.rotation);
    object->transform.SetLocalScale(def.scale);
    const std::string where = object->Path();
    for (const ComponentDef& c : def.components) {
        const TypeInfo* type = TypeInfo::Find(c.type);
        if (!type) {
            Fail(where, c.type, "unknown component type");
            continue;
        }
        if (!type->create) {
            Fail(where, c.type, "this component type cannot be created from a scene");
            continue;
        }
        // The entry keeps a pointer into `def`, so the definition must stay alive and unmoved
        // until ApplyFields has run.
        Component* component = object->Attach(type->create());
        pending.push_back({component, type, &c, where});
    }
    for (const ObjectDef& child : def.children) Create(child, scene, object);
    return object;
}

void SceneBuilder::ApplyFields(const ResolveContext& context) {
    for (const Pending& p : pending) {
        for (auto& [name, value] : p.def->fields) {
            const std::string field = p.type->name + "." + name;
            const FieldInfo* info = p.type->FindField(name);
            if (!info) {
                Fail(p.objectPath, field, "unknown field");
                continue;
            }
            if (!info->sceneField) {
                Fail(p.objectPath, field, "is a reading and cannot be set in a scene");
                continue;
            }
            // The reader converts and stores the value itself; on failure its text in `error`
            // becomes the message for this field, and the next field is still tried.
            std::string error;
            if (!info->read(p.component, value, context, error)) Fail(p.objectPath, field, error);
        }
    }
    pending.clear();
}

bool SceneBuilder::BuildScene(const SceneDef& def, Scene& scene, const std::string& file,
                              std::vector<std::string>& errors) {
    // `errors` may already hold entries from the caller, so success means that the count has not
    // grown, not that the list is empty.
    const size_t before = errors.size();
    scene.templates = def.templates;
    ResolveContext context;
    context.scene = &scene;
    context.contentDir = scene.engine().scenes.ContentDir();

    SceneBuilder builder(file, errors);
    for (const ObjectDef& object : def.objects) builder.Create(object, scene);
    builder.ApplyFields(context);

    // Templates are checked against this scene as if instantiated at its root.
    for (auto& [name, templateDef] : def.templates) {
        // The scratch scene and the copy in it are destroyed at the end of each turn of the loop.
        // Only the root differs in the context: its `scene` is still the real one.
        Scene scratch(scene.engine(), "template " + name, -1);
        SceneBuilder templateBuilder(file + " (template " + name + ")", errors);
        ResolveContext templateContext = context;
        templateContext.root = templateBuilder.Create(*templateDef, scratch);
        templateBuilder.ApplyFields(templateContext);
    }
    return errors.size() == before;
}
