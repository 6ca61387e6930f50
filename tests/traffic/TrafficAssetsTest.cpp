#include "EngineFixture.h"
#include "traffic/TrafficAssets.h"

using TrafficAssetsTest = EngineFixture;

// The mutants of tests/fixtures/content_mutants at run time: each asset that is wrong
// reads as empty, and its problem is logged once, in the validator's words.
TEST_F(TrafficAssetsTest, AWrongAssetReadsAsEmptyAndIsLoggedOnceByFileAndField) {
    ASSERT_TRUE(UseContent("tests/fixtures/content_mutants"));
    for (int look = 0; look < 2; ++look) {
        EXPECT_EQ(TrafficAssets::LoadMesh(engine, "Mesh/Sphere"), "");
        EXPECT_EQ(TrafficAssets::LoadMaterial(engine, "Material/MeshMat"), Material{});
        EXPECT_EQ(TrafficAssets::LoadMaterial(engine, "Material/ExtrudedMesh"), Material{});
    }
    EXPECT_EQ(LogCount("content_mutants/Mesh/Sphere.json: /: mesh: expected one of Box"), 1);
    EXPECT_EQ(LogCount("content_mutants/Material/MeshMat.json: /: color: expected list of 4 numbers"), 1);
    EXPECT_EQ(LogCount("content_mutants/Material/ExtrudedMesh.json: /: mainTexture: dangling reference"), 1);

    ASSERT_TRUE(UseContent("content"));
    EXPECT_EQ(TrafficAssets::LoadMesh(engine, "Mesh/Sphere"), "Sphere");
    const Material mat = TrafficAssets::LoadMaterial(engine, "Material/MeshMat");
    EXPECT_EQ(mat.name, "Material/MeshMat");
    EXPECT_EQ(mat.color, glm::vec4(1.0f, 0.8f, 0.0f, 1.0f));
}
