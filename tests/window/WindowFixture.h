#pragma once
// A real window and renderer on a fixture scene, for tests that look at pixels. Where
// no display answers (run them through tools/window_tests.sh, which starts Xvfb when
// it can), each test is skipped with a message.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "render/Renderer.h"
#include "render/Window.h"
#include "ui/UILayout.h"

#include <gtest/gtest.h>

#include <memory>

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void Load(const std::string& scene);
    // Runs one frame and draws it; the pixels are then read with `Pixel`.
    void Frame();
    glm::vec3 Pixel(glm::vec2 at) const;
    // Where the main camera put a world point on the last frame, in window pixels.
    glm::vec2 Project(const glm::vec3& world) const;
    ScreenRect RectOf(const std::string& path) const;
    static float Brightness(const glm::vec3& c) { return (c.r + c.g + c.b) / 3.0f; }

    Engine engine;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::vector<unsigned char> pixels;
    glm::ivec2 size{1280, 720};
};
