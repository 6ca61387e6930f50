/*
 * Opens a window and renderer for a test, draws frames through the engine's draw hook and keeps
 * each frame's pixels in memory. SetUp comes first, then Load and Frame, because Pixel reads only
 * what the last Frame stored. Project and RectOf give window positions to pass to Pixel.
 */
#include "WindowFixture.h"

#include "render/Camera.h"
#include "ui/PointerInput.h"

void WindowFixture::SetUp() {
    // The skip returns from this function alone, so a derived SetUp must check IsSkipped before it
    // goes on; window and renderer are still null then.
    if (!Window::DisplayAvailable()) GTEST_SKIP() << "no display to draw on (run through xvfb-run)";
    window = std::make_unique<Window>();
    std::string error;
    ASSERT_TRUE(window->Open({1280, 720, false, false}, error)) << error;
    renderer = std::make_unique<Renderer>("content");
    ASSERT_TRUE(renderer->ok(error)) << error;
    size = window->DrawableSize();
    engine.Service<PointerInput>().screenSize = size;
    engine.drawHook = [this] { renderer->Draw(engine, size.x, size.y); };
}

void WindowFixture::Load(const std::string& scene) { ASSERT_TRUE(engine.scenes.LoadSceneNow(scene)) << scene; }

void WindowFixture::Frame() {
    engine.Frame();
    // Read before the swap, after which the back buffer's contents may be undefined.
    pixels = Renderer::ReadPixels(size.x, size.y);
    window->Swap();
}

glm::vec3 WindowFixture::Pixel(glm::vec2 at) const {
    const int x = std::clamp(int(at.x), 0, size.x - 1), y = std::clamp(int(at.y), 0, size.y - 1);
    // Four bytes per pixel, row by row: at width 1280, {640, 4} starts at byte (4 * 1280 + 640) *
    // 4 = 23040.
    const unsigned char* p = &pixels[(size_t(y) * size.x + x) * 4];
    return glm::vec3(p[0], p[1], p[2]);
}

glm::vec2 WindowFixture::Project(const glm::vec3& world) const {
    const Camera* camera = Camera::Main(engine);
    EXPECT_NE(camera, nullptr);
    const Transform& eye = camera->transform();
    const glm::mat4 view = glm::lookAtLH(eye.position(), eye.position() + eye.forward(), eye.up());
    const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(camera->fieldOfView), float(size.x) / size.y,
                                                       camera->nearClipPlane, camera->farClipPlane);
    const glm::vec4 clip = projection * view * glm::vec4(world, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Window y grows downwards, so ndc y 1 maps to 0 and -1 to size.y.
    return {(ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y};
}

ScreenRect WindowFixture::RectOf(const std::string& path) const {
    const GameObject* object = engine.FindByPath(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? UILayout::ScreenRectOf(*object, size).value_or(ScreenRect{}) : ScreenRect{};
}
