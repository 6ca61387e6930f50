/*
 * Keeps an off-screen colour texture with a depth buffer and stretches it over the window. A frame
 * calls Begin, draws into the bound framebuffer, then calls Present; Begin rebuilds the buffers
 * only when the size differs from the last one.
 */
#include "ScaledTarget.h"

#include "Shaders.h"

#include <epoxy/gl.h>

ScaledTarget::ScaledTarget() : program(Shaders::upscaleVertex, Shaders::upscaleFragment) { glGenVertexArrays(1, &vao); }

ScaledTarget::~ScaledTarget() {
    Release();
    glDeleteVertexArrays(1, &vao);
}

bool ScaledTarget::ok(std::string& error) const {
    if (program.ok()) return true;
    error = program.error();
    return false;
}

void ScaledTarget::Release() {
    // OpenGL ignores the name 0, so this also works before the first Begin and after an earlier
    // Release.
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &color);
    glDeleteRenderbuffers(1, &depth);
    fbo = color = depth = 0;
    targetWidth = targetHeight = 0;
}

unsigned ScaledTarget::Begin(int width, int height) {
    // Sizes start at 1: a first call with 0 x 0 would match the initial size and make nothing.
    if (width != targetWidth || height != targetHeight) {
        Release();
        glGenTextures(1, &color);
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Without clamping, linear filtering at the border would mix in pixels from the opposite
        // edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        targetWidth = width, targetHeight = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    return fbo;
}

void ScaledTarget::Present(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // Both are switched off so that the picture replaces every pixel whatever its depth or alpha;
    // they stay off for whoever draws next.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    program.Use();
    program.Set("image", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color);
    glBindVertexArray(vao);
    // The vertex array has no attributes, so the vertex shader makes the three corners itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}
