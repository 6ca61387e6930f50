#pragma once
#include "GlProgram.h"

// An off-screen picture smaller than the window that the 3D view is drawn into and then
// stretched over the window (smoothly), so that the scene is shaded at a fraction of the
// window's pixels. Made in the current GL context; remade when the size changes.
class ScaledTarget {
public:
    ScaledTarget();
    ~ScaledTarget();
    ScaledTarget(const ScaledTarget&) = delete;
    ScaledTarget& operator=(const ScaledTarget&) = delete;

    bool ok(std::string& error) const;
    // Binds a target of `width` x `height` pixels to draw into; its framebuffer's name.
    unsigned Begin(int width, int height);
    // Draws the picture over the whole of a `width` x `height` window (framebuffer 0).
    void Present(int width, int height);

private:
    void Release();
    GlProgram program;
    unsigned fbo = 0, color = 0, depth = 0, vao = 0;
    int targetWidth = 0, targetHeight = 0;
};
