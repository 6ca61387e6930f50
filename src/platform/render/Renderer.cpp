/*
 * Puts one frame together from the parts it owns. Draw sends the 3D view either straight to the
 * window or through ScaledTarget, then lays the minimaps and the UI over it at full size.
 * SetQuality changes what the next Draw does, and ReadPixels copies the finished picture back in
 * the form WritePng takes.
 */
#include "Renderer.h"

#include "MiniMapView.h"
#include "ScaledTarget.h"
#include "SceneRenderer.h"
#include "TextureCache.h"
#include "UiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

// Later parts are given references to earlier ones, so the order of the members in the header
// matters: maps is made after scene and ui and destroyed before them.
Renderer::Renderer(const std::string& contentDir)
    : textures(std::make_unique<TextureCache>(contentDir)),
      scene(std::make_unique<SceneRenderer>(*textures, contentDir)),
      ui(std::make_unique<UiRenderer>(*textures)),
      maps(std::make_unique<MiniMapView>(*scene, *ui)),
      scaled(std::make_unique<ScaledTarget>()) {}

Renderer::~Renderer() = default;

bool Renderer::ok(std::string& error) const { return scene->ok(error) && ui->ok(error) && scaled->ok(error); }

void Renderer::Draw(Engine& engine, int width, int height) {
    if (resolutionScale < 1.0f && width > 0 && height > 0) {
        const int w = std::max(1, int(float(width) * resolutionScale)),
                  h = std::max(1, int(float(height) * resolutionScale));
        // Half scale of 1280 x 720 gives 640 x 360. The scene is told its framebuffer before
        // drawing because it returns there after the shadow pass.
        scene->outputFramebuffer = scaled->Begin(w, h);
        scene->Draw(engine, w, h);
        scaled->Present(width, height);
    } else {
        scene->outputFramebuffer = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        scene->Draw(engine, width, height);
    }
    maps->Draw(engine, width, height);
    ui->Draw(engine, width, height);
}

Renderer::FrameCounts Renderer::counts() const {
    return {scene->counts().drawCalls + ui->drawCalls(), scene->counts().triangles};
}

void Renderer::SetQuality(bool high, float drawDistance, float scale) {
    scene->shadowsAllowed = high;
    scene->drawDistance = drawDistance;
    resolutionScale = std::clamp(scale, 0.25f, 1.0f);
}

std::vector<unsigned char> Renderer::ReadPixels(int width, int height) {
    std::vector<unsigned char> bottomUp(size_t(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The back buffer belongs to framebuffer 0, which must be bound, and its content is only
    // defined until the buffers are swapped.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<unsigned char> rows(bottomUp.size());
    const size_t stride = size_t(width) * 4;
    for (int y = 0; y < height; ++y) {
        // OpenGL returns the bottom row first, so row 0 is copied from row height - 1.
        std::copy_n(&bottomUp[size_t(height - 1 - y) * stride], stride, &rows[size_t(y) * stride]);
    }
    for (size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;  // the window is opaque
    return rows;
}

bool Renderer::WritePng(const std::string& path, const std::vector<unsigned char>& rgba, int width, int height) {
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}
