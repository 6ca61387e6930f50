#pragma once
// GLSL 3.30 sources of the window's programs.
namespace Shaders {
extern const char* const meshVertex;  // lit, shadowed, fogged surfaces
extern const char* const meshFragment;
extern const char* const depthVertex;  // the sun's shadow map
extern const char* const depthFragment;
extern const char* const skyVertex;  // a full-screen triangle with view rays
extern const char* const skyFragment;
extern const char* const uiVertex;  // textured, tinted quads in window pixels
extern const char* const uiFragment;
extern const char* const upscaleVertex;  // a picture stretched over the whole viewport
extern const char* const upscaleFragment;
}  // namespace Shaders
