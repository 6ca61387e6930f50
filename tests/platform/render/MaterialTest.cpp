/*
 * Turns JSON text into materials and back through FieldTraits. Reading accepts a bare name or an
 * object with named fields, and a refused text must give an error and leave the target untouched.
 */
#include "engine/ResolveContext.h"
#include "engine/Value.h"
#include "render/Material.h"

#include <gtest/gtest.h>

namespace {
// EXPECT is used because gtest's ASSERT macros cannot return from a function with a result. After
// bad text the test is marked failed and goes on with whatever v holds.
Value Parse(const char* text) {
    Value v;
    EXPECT_TRUE(Value::Parse(text, v)) << text;
    return v;
}

bool Read(const char* text, Material& out, std::string& error) {
    return FieldTraits<Material>::Read(Parse(text), out, ResolveContext{}, error);
}

TEST(MaterialTest, ReadsANameAloneOrTheWholeForm) {
    struct Case {
        const char* text;
        Material expected;
    };
    const Case cases[] = {
        {R"("Material/Skin")", {"Material/Skin", "", glm::vec4(1.0f)}},
        {R"({"name": "Road", "mainTexture": "textures/checker.png", "color": [0.5, 0.5, 0.5, 1]})",
         {"Road", "textures/checker.png", glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)}},
        {R"({"name": "Tint", "color": [1, 0, 0, 1]})", {"Tint", "", glm::vec4(1, 0, 0, 1)}},
        {R"({"mainTexture": ""})", {"", "", glm::vec4(1.0f)}},
    };
    for (const Case& c : cases) {
        // Starts from values found in no case, so that a field the text leaves out must be reset:
        // {"name": "Tint", ...} has to clear "old.png", not keep it.
        Material read{"old", "old.png", glm::vec4(0.0f)};
        std::string error;
        EXPECT_TRUE(Read(c.text, read, error)) << c.text << ": " << error;
        EXPECT_EQ(read, c.expected) << c.text;
    }
}

TEST(MaterialTest, RefusesBadFormsAndLeavesTheMaterialAsItWas) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Field names are case sensitive, so "maintexture" is unknown. The messages are matched as
    // parts of the error, which may say more.
    const Case cases[] = {
        {R"({"name": "Road", "mainTexture": "textures/missing.png"})", "no texture file content/textures/missing.png"},
        {R"({"name": "Road", "color": [1, 0]})", "color: "},
        {R"({"name": "Road", "maintexture": "textures/checker.png"})", "unknown material field \"maintexture\""},
        {R"({"name": 3})", "name: "},
        {"7", "expected material name"},
    };
    for (const Case& c : cases) {
        const Material before{"Keep", "", glm::vec4(1.0f)};
        // The first three texts begin with a good name, "Road". If it were stored before the later
        // field was refused, the comparison with `before` would catch it.
        Material read = before;
        std::string error;
        EXPECT_FALSE(Read(c.text, read, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << ": " << error;
        EXPECT_EQ(read, before) << c.text;
    }
}

TEST(MaterialTest, WritesANamedMaterialBackAsItsNameAndATexturedOneWhole) {
    // With no texture and a plain white colour the name says it all, so only the string is
    // written. The textured one is checked by reading it back, which does not depend on how its
    // fields are laid out.
    EXPECT_EQ(FieldTraits<Material>::Write({"Material/Skin", "", glm::vec4(1.0f)}).ToText(), "\"Material/Skin\"");
    const Material textured{"Road", "textures/checker.png", glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)};
    Material back;
    std::string error;
    ASSERT_TRUE(FieldTraits<Material>::Read(FieldTraits<Material>::Write(textured), back, ResolveContext{}, error))
        << error;
    EXPECT_EQ(back, textured);
}
}  // namespace
