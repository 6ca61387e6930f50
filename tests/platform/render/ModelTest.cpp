/*
 * Checks how model files are read, sampled and refused, then how mesh renderers and animation
 * players use them in a running scene. The first tests load a small fixture model directly or
 * through a mesh field, with no engine involved. The scene tests open posed objects and measure
 * where named nodes end up in object space, which brings together the player's time, the model's
 * poses and the renderer's own adjustments. The last test loads the game's own models and checks
 * for the names that scenes and code rely on.
 */
#include "EngineFixture.h"
#include "engine/ResolveContext.h"
#include "render/AnimationPlayer.h"
#include "render/MeshRef.h"
#include "render/MeshRenderer.h"
#include "render/Model.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {
const std::string dir = "tests/fixtures/models/";

// A failed load is only recorded here, because a fatal assertion needs a function that returns
// void. The result can therefore be null, and callers assert on it before using it.
std::shared_ptr<const Model> Fixture() {
    std::string error;
    auto model = Model::Load(dir + "fixture.glb", error);
    EXPECT_TRUE(model) << error;
    return model;
}

// The fourth column of an affine matrix holds its translation.
glm::vec3 Origin(const glm::mat4& m) { return glm::vec3(m[3]); }

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(ModelTest, ReadsNamedNodesMeshesAndMaterialsInTheGamesAxes) {
    auto model = Fixture();
    ASSERT_TRUE(model);
    ASSERT_EQ(model->nodes.size(), 3u);
    EXPECT_EQ(model->FindNode("Root"), 0);
    EXPECT_EQ(model->FindNode("Tip"), 2);
    EXPECT_EQ(model->FindNode("Wheel"), -1);
    EXPECT_EQ(model->roots, std::vector<int>{0});
    EXPECT_EQ(model->nodes[2].parent, 1);
    // The arm sits 1 m to the right and the tip 2 m ahead of it: x comes back unmirrored.
    ExpectNear(Origin(model->restWorld[1]), {1, 0, 0}, "arm");
    // World positions add up along the parents: the arm's (1, 0, 0) plus the tip's own (0, 0, 2)
    // gives (1, 0, 2).
    ExpectNear(Origin(model->restWorld[2]), {1, 0, 2}, "tip");

    const Model::Mesh& body = model->meshes[size_t(model->nodes[0].mesh)];
    ASSERT_EQ(body.primitives.size(), 2u);
    EXPECT_EQ(body.primitives[0].indices.size(), 36u);  // a block: six faces, two triangles each
    ExpectNear(body.boundsMin, {-1.5f, -1.0f, -0.5f}, "bounds min");
    ExpectNear(body.boundsMax, {1.5f, 1.0f, 0.5f}, "bounds max");
    // Starts above any coordinate in the fixture so that the first vertex replaces it. The mesh
    // bounds span both primitives and can't tell which one is on the left.
    glm::vec3 lo(1e9f);
    for (const MeshVertex& v : body.primitives[0].vertices) lo = glm::min(lo, v.position);
    EXPECT_FLOAT_EQ(lo.x, -1.5f);  // the textured cube is the left one

    const Model::Material& paint = model->materials[size_t(body.primitives[0].material)];
    const Model::Material& metal = model->materials[size_t(body.primitives[1].material)];
    EXPECT_EQ(paint.name, "Paint");
    EXPECT_EQ(paint.baseColor, glm::vec4(1.0f, 0.5f, 0.25f, 1.0f));
    // An image index of -1 means the material has no texture, as with the metal below, so this
    // must hold before the index is used.
    ASSERT_GE(paint.image, 0);
    const Model::Image& image = model->images[size_t(paint.image)];
    ASSERT_EQ(image.width, 2);
    // Pixels take four bytes each, so bytes 4 to 7 are the second pixel: opaque red.
    EXPECT_EQ(std::vector<unsigned char>(image.rgba.begin() + 4, image.rgba.begin() + 8),
              (std::vector<unsigned char>{255, 0, 0, 255}));
    EXPECT_EQ(metal.image, -1);
    EXPECT_EQ(metal.emissive, glm::vec3(0.5f, 0.0f, 0.0f));
}

TEST(ModelTest, SamplesEachChannelKindLinearOrStepAndHoldsTheEnds) {
    auto model = Fixture();
    ASSERT_TRUE(model);
    struct Case {
        const char* animation;
        float time;
        int node;
        glm::vec3 translation, scale;
        float degreesAboutY;
    };
    // Move runs from x 1 to x 3 in a second, so 0.5 gives 2, while 5.0 and -1.0 hold the last and
    // first keys. Turn reaches 45 degrees halfway to its 90. Blink steps instead of blending: the
    // scale is still 1 at 0.25, jumps to 2 at 0.5, stays there at 0.99 and drops back at 1.0.
    const Case cases[] = {
        {"Move", 0.0f, 1, {1, 0, 0}, {1, 1, 1}, 0},   {"Move", 0.5f, 1, {2, 0, 0}, {1, 1, 1}, 0},
        {"Move", 5.0f, 1, {3, 0, 0}, {1, 1, 1}, 0},   {"Move", -1.0f, 1, {1, 0, 0}, {1, 1, 1}, 0},
        {"Turn", 1.0f, 1, {1, 0, 0}, {1, 1, 1}, 45},  {"Turn", 2.0f, 1, {1, 0, 0}, {1, 1, 1}, 90},
        {"Blink", 0.25f, 2, {0, 0, 2}, {1, 1, 1}, 0}, {"Blink", 0.5f, 2, {0, 0, 2}, {2, 2, 2}, 0},
        {"Blink", 0.99f, 2, {0, 0, 2}, {2, 2, 2}, 0}, {"Blink", 1.0f, 2, {0, 0, 2}, {1, 1, 1}, 0},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.animation) + " at " + std::to_string(c.time);
        const Model::Animation* animation = model->FindAnimation(c.animation);
        ASSERT_TRUE(animation) << what;
        // Each case starts from fresh rest poses, because whatever the animation does not drive
        // must keep its rest value, such as the tip's (0, 0, 2) during Blink.
        auto poses = model->RestPoses();
        model->Apply(*animation, c.time, poses);
        const Model::NodePose& pose = poses[size_t(c.node)];
        ExpectNear(pose.translation, c.translation, what);
        ExpectNear(pose.scale, c.scale, what);
        const glm::quat expected = glm::angleAxis(glm::radians(c.degreesAboutY), glm::vec3(0, 1, 0));
        // A quaternion and its negative describe the same rotation, so the dot product may be 1 or
        // -1 for a match.
        EXPECT_NEAR(std::abs(glm::dot(pose.rotation, expected)), 1.0f, 1e-4f) << what;
    }
    EXPECT_FLOAT_EQ(model->FindAnimation("Turn")->duration, 2.0f);
    EXPECT_EQ(model->FindAnimation("Dance"), nullptr);
}

TEST(ModelTest, RefusesMissingAndMalformedModelsNamingTheFileAndTheReason) {
    struct Case {
        const char* mesh;
        const char* reason;
    };
    // The path that climbs out with ".." leads back to a file that exists, so it is refused for
    // where it points and not for being missing.
    const Case cases[] = {
        {"missing.glb", "no model file tests/fixtures/models/missing.glb"},
        {"truncated.glb", "model tests/fixtures/models/truncated.glb: "},
        {"not_a_model.glb", "model tests/fixtures/models/not_a_model.glb: "},
        {"bad_index.glb", "an index points past the primitive's vertices"},
        {"cubic_spline.glb", "interpolation CUBICSPLINE is not drawn"},
        {"image_outside.glb", "image 0 lies outside its buffer"},
        {"fixture.glb#Nope", "has no node named \"Nope\""},
        {"../models/fixture.glb", "outside the content folder"},
    };
    ResolveContext context;
    context.contentDir = "tests/fixtures/models";
    for (const Case& c : cases) {
        // The field starts with a valid name so that the check below can show a failed read
        // changes nothing.
        MeshRef read("Box");
        std::string error;
        EXPECT_FALSE(FieldTraits<MeshRef>::Read(Value(c.mesh), read, context, error)) << c.mesh;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.mesh << ": " << error;
        EXPECT_EQ(read.name, "Box") << c.mesh << " left the field as it was";
    }
}

TEST(ModelTest, AMeshNamesASimpleShapeAModelOrOneNodeOfIt) {
    ResolveContext context;
    context.contentDir = "tests/fixtures/models";
    MeshRef read;
    std::string error;
    ASSERT_TRUE(FieldTraits<MeshRef>::Read(Value("Cylinder"), read, context, error)) << error;
    EXPECT_FALSE(read.IsModel());
    EXPECT_FALSE(read.model);
    ASSERT_TRUE(FieldTraits<MeshRef>::Read(Value("fixture.glb#Arm"), read, context, error)) << error;
    EXPECT_TRUE(read.model);
    // The part after # is resolved to the node's index during the read, and writing the field
    // gives back the full text with both parts.
    EXPECT_EQ(read.node, 1);
    EXPECT_EQ(read.file(), "fixture.glb");
    EXPECT_EQ(FieldTraits<MeshRef>::Write(read).AsString(), "fixture.glb#Arm");
}

class ModelSceneTest : public EngineFixture {
protected:
    ModelSceneTest() {
        // The content folder has to be set before Open, which is given a scene name here and not a
        // path.
        UseContent("tests/fixtures/models");
        Open("Posed");
    }
    // Returns the node's position in its object's space, so the object's own place in the world
    // plays no part but the mesh size does. The name must exist in the model, because FindNode's
    // -1 would be used as an index.
    glm::vec3 NodeAt(const std::string& path, const char* node) {
        const MeshRenderer& m = Get<MeshRenderer>(path);
        std::vector<glm::mat4> scratch;
        const auto* nodes = m.PosedNodes(scratch);
        EXPECT_TRUE(nodes);
        // The expectation above does not end the function, so a null result has to be caught
        // before it is dereferenced.
        if (!nodes) return glm::vec3(0.0f);
        return Origin(m.ModelToObject(*nodes) * (*nodes)[size_t(m.mesh.model->FindNode(node))]);
    }
};

TEST_F(ModelSceneTest, AnAnimationPlayerOnTheObjectPosesTheModelInGameTime) {
    ExpectNear(NodeAt("/Mover", "Arm"), {1, 0, 0}, "at the start");
    Run(0.5);
    // Half a second into Move the arm is halfway from x 1 to x 3. At 2 m a second one frame shifts
    // it by about 0.033, which the tolerance allows for.
    EXPECT_NEAR(NodeAt("/Mover", "Arm").x, 2.0f, 0.05f);
    // The tip rests at (1, 0, 2), and the size of 2 doubles that.
    ExpectNear(NodeAt("/Still", "Tip"), {2, 0, 4}, "a model without a player stands at rest, scaled by its size");
}

TEST_F(ModelSceneTest, OneNodeIsDrawnAtTheObjectAndCodeTurnsANodeByName) {
    ExpectNear(NodeAt("/ArmOnly", "Arm"), {0, 0, 0}, "the arm at its object's origin");
    ExpectNear(NodeAt("/ArmOnly", "Tip"), {0, 0, 2}, "the tip where it hangs on the arm");
    MeshRenderer& m = Get<MeshRenderer>("/ArmOnly");
    EXPECT_TRUE(m.TurnNode("Arm", glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))));
    ExpectNear(NodeAt("/ArmOnly", "Tip"), {0, 0, 2}, "turning the drawn node turns it at the origin, tip and all");
    // A node outside the drawn part can still be turned, since the lookup covers the whole model.
    // An unknown name returns false and logs one line.
    EXPECT_TRUE(m.TurnNode("Root", glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))));
    EXPECT_FALSE(m.TurnNode("Nope", glm::quat(1, 0, 0, 0)));
    EXPECT_EQ(LogCount("no model node \"Nope\""), 1);
    EXPECT_FALSE(Get<MeshRenderer>("/Box").TurnNode("Arm", glm::quat(1, 0, 0, 0)));
}

TEST_F(ModelSceneTest, AModelTurnedAboutItsRootCarriesItsChildren) {
    MeshRenderer& m = Get<MeshRenderer>("/Still");
    m.TurnNode("Root", glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // 90 degrees about y takes +x to -z: the arm at (1, 0, 0) goes to (0, 0, -1), times the size 2.
    ExpectNear(NodeAt("/Still", "Arm"), {0, 0, -2}, "arm");
}

TEST_F(ModelSceneTest, AGaitWalksWhileItsObjectMovesAndStandsWhenItStops) {
    GameObject& walker = Object("/Walker");
    const auto& player = Get<AnimationPlayer>("/Walker");
    Run(0.2);
    EXPECT_EQ(player.clip, "Still");
    // 1 m a second over the ground: faster than the gait's 0.5.
    for (int frame = 0; frame < 30; ++frame) {
        // The object moves before each frame, 1/60 m per 1/60 s, so the gait sees a steady 1 m a
        // second along the ground.
        walker.transform.SetPosition(walker.transform.position() + glm::vec3(1.0f / 60.0f, 0, 0));
        Run(1.0 / 60.0);
    }
    EXPECT_EQ(player.clip, "Move");
    EXPECT_TRUE(player.isPlaying());
    const float time = player.time;
    // Rising straight up is no walk; nor is standing still.
    walker.transform.SetPosition(walker.transform.position() + glm::vec3(0, 0.1f, 0));
    // One frame without ground movement is enough to switch clips. The time must have passed the
    // value noted before it, so the new clip carries on from there and does not restart at 0.
    Run(1.0 / 60.0);
    EXPECT_EQ(player.clip, "Still");
    EXPECT_GT(player.time, time) << "the clip changed without starting over";
}

TEST_F(ModelSceneTest, ASceneNamingABrokenModelIsRefusedWhole) {
    std::string error;
    EXPECT_FALSE(engine.scenes.LoadSceneNow("tests/fixtures/models/scenes/broken.json", &error));
    // The message has to name both the model file and the object that uses it, or the scene's
    // author could not find the fault.
    EXPECT_NE(error.find("truncated.glb"), std::string::npos) << error;
    EXPECT_NE(error.find("/Bad"), std::string::npos) << error;
}
}  // namespace

namespace {
// Every model the game ships loads, with the nodes the scenes and the game turn by name.
TEST(GameModelsTest, EachLoadsWithTheNodesTheGameNeeds) {
    const std::vector<std::string> wheels = {"Body", "BrakeLights", "WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    // Takes the list by value, so the shared wheel names stay as they are for the next entry.
    auto with = [](std::vector<std::string> a, std::initializer_list<std::string> more) {
        a.insert(a.end(), more);
        return a;
    };
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"tanker_runner", with(wheels, {"Tank"})},
        {"tanker_hauler", with(wheels, {"Tank"})},
        {"tanker_titan", with(wheels, {"Tank", "WheelRL2", "WheelRR2"})},
        {"car_sedan", wheels},
        {"car_hatch", wheels},
        {"car_van", wheels},
        {"car_bus", wheels},
        {"person", {"Hips", "Torso", "Head", "ArmL", "ArmR", "LegL", "LegR"}},
        {"toll_plaza", {"Plaza", "BarrierArm", "BarrierPost"}},
        {"wreck", {"Wreck", "Debris"}},
        {"fuel_station", {"Station"}},
        {"gas_station", {"Station"}},
        {"police_station", {"PoliceStation"}},
        {"streets", {"Streets"}},
        {"highway", {"Highway"}},
        {"terrain", {"Terrain"}},
    };
    for (const auto& [name, nodes] : cases) {
        std::string error;
        auto model = Model::Load("content/models/" + name + ".glb", error);
        // A model that fails to load ends the test here, as the checks below dereference it.
        // Missing nodes are only recorded, so one run lists them all.
        ASSERT_TRUE(model) << error;
        for (const std::string& node : nodes) EXPECT_GE(model->FindNode(node), 0) << name << " lacks " << node;
        for (const auto& mesh : model->meshes) EXPECT_FALSE(mesh.primitives.empty()) << name << " " << mesh.name;
    }
    std::string error;
    auto person = Model::Load("content/models/person.glb", error);
    ASSERT_TRUE(person) << error;
    for (const char* clip : {"Idle", "Walk", "Talk"}) EXPECT_TRUE(person->FindAnimation(clip)) << clip;
    auto tanker = Model::Load("content/models/tanker_hauler.glb", error);
    const Model::Mesh& tank = tanker->meshes[size_t(tanker->nodes[size_t(tanker->FindNode("Tank"))].mesh)];
    // One primitive with this material is enough. A negative index means no material and must be
    // ruled out before the lookup.
    const bool paintable = std::any_of(tank.primitives.begin(), tank.primitives.end(), [&](const auto& p) {
        return p.material >= 0 && tanker->materials[size_t(p.material)].name == "TankPaint";
    });
    EXPECT_TRUE(paintable) << "a mission re-textures the tank's \"TankPaint\"";
}
}  // namespace
