/*
 * Holds the GLSL source of the mesh, depth, sky, UI and upscale programs as plain strings, each a
 * vertex stage followed by its fragment stage. A stage pair is joined by name: an `out` of the
 * vertex source must keep the name and type of the matching `in`. Mesh and depth stages also share
 * attribute locations and `lightViewProjection`, so the same instance data places a surface
 * identically in the scene and in the shadow map. The sky and upscale stages read no attributes
 * and build their triangle from gl_VertexID.
 */
#include "Shaders.h"

// Each shader is written once, for GL 3.3 core; GlProgram gives ES 3.0 its own version line.
#define GLSL_HEADER "#version 330 core\n"

namespace Shaders {
// The instance matrix takes locations 3 to 6, one per column. Scaled by (2, 1, 1), a normal (1, 1,
// 0) is divided to (0.25, 1, 0) and comes out as (0.5, 1, 0), still square to the stretched
// surface; its length is left for the fragment stage to restore.
const char* const meshVertex = GLSL_HEADER R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aEmissive;
uniform mat4 viewProjection, lightViewProjection;
uniform vec2 uvScale;
out vec3 worldPosition, worldNormal, emissive;
out vec2 uv;
out vec4 lightPosition, tint;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    worldPosition = world.xyz;
    // For a rotation and scale, the inverse transpose is the matrix over each axis's squared scale.
    mat3 m = mat3(model);
    worldNormal = m * (aNormal / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])));
    uv = aUv * uvScale;
    tint = aColor;
    emissive = aEmissive.rgb;
    lightPosition = lightViewProjection * world;
    gl_Position = viewProjection * world;
})";

// Points outside the shadow map count as lit. The 0.0015 taken off the depth keeps a surface from
// shadowing itself. `toLight` must have unit length, since only the normal is normalized here. Fog
// eases in and out: with fogStart 100 and fogEnd 300, a distance of 150 gives 0.25, which is
// smoothed to about 0.16.
const char* const meshFragment = GLSL_HEADER R"(
in vec3 worldPosition, worldNormal, emissive;
in vec2 uv;
in vec4 lightPosition, tint;
uniform sampler2D mainTexture;
uniform sampler2DShadow shadowMap;
uniform vec3 toLight, lightColor, ambientColor, fogColor, cameraPosition;
uniform float fogStart, fogEnd, shadowsOn;
out vec4 fragColor;
float Lit() {
    vec3 p = lightPosition.xyz / lightPosition.w * 0.5 + 0.5;
    if (shadowsOn < 0.5 || p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    // Four filtered taps half a texel apart soften the edge as nine plain ones would.
    vec2 texel = 0.5 / vec2(textureSize(shadowMap, 0));
    float z = p.z - 0.0015;
    return 0.25 * (texture(shadowMap, vec3(p.xy + vec2(-texel.x, -texel.y), z)) +
                   texture(shadowMap, vec3(p.xy + vec2(texel.x, -texel.y), z)) +
                   texture(shadowMap, vec3(p.xy + vec2(-texel.x, texel.y), z)) +
                   texture(shadowMap, vec3(p.xy + vec2(texel.x, texel.y), z)));
}
void main() {
    vec4 base = tint * texture(mainTexture, uv);
    vec3 n = normalize(worldNormal);
    float diffuse = max(dot(n, toLight), 0.0) * Lit();
    // A little light from the sky on faces turned up keeps shaded sides from going flat.
    float sky = 0.5 + 0.5 * n.y;
    vec3 shaded = base.rgb * (ambientColor * (0.75 + 0.35 * sky) + lightColor * diffuse) + emissive;
    float fog = clamp((distance(worldPosition, cameraPosition) - fogStart) / max(fogEnd - fogStart, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(shaded, fogColor, fog * fog * (3.0 - 2.0 * fog)), base.a);
})";

// Multiplies in the same order as meshVertex does for `lightPosition`; a difference here would
// shift shadows off their casters.
const char* const depthVertex = GLSL_HEADER R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 lightViewProjection;
void main() { gl_Position = lightViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0); })";

// Depth is written without any output from this stage, so a texture's transparent parts still cast
// a solid shadow.
const char* const depthFragment = GLSL_HEADER R"(
void main() {})";

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), one triangle that covers the screen.
// Its depth is the far plane's, so a GL_LESS test against a depth buffer cleared to 1 would reject
// it.
const char* const skyVertex = GLSL_HEADER R"(
uniform mat4 inverseViewProjection;
out vec3 ray;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vec4 far = inverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 near = inverseViewProjection * vec4(corner, -1.0, 1.0);
    ray = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
})";

// The branch on `up` keeps pow from getting a negative base. Below the horizon the ground colour
// is complete at up = -1/6. The power of 600 draws the small sun disc, the power of 12 the wide
// glow round it.
const char* const skyFragment = GLSL_HEADER R"(
in vec3 ray;
uniform vec3 skyColor, horizonColor, groundColor, toSun;
out vec4 fragColor;
void main() {
    vec3 d = normalize(ray);
    float up = d.y;
    vec3 c = up >= 0.0 ? mix(horizonColor, skyColor, pow(up, 0.6)) : mix(horizonColor, groundColor, min(-up * 6.0, 1.0));
    float sun = max(dot(d, toSun), 0.0);
    c += vec3(1.0, 0.9, 0.7) * (pow(sun, 600.0) * 1.5 + pow(sun, 12.0) * 0.18);
    fragColor = vec4(c, 1.0);
})";

// Turns y over, as clip space points up: on an 800 by 600 screen, pixel (400, 150) becomes (0,
// 0.5).
const char* const uiVertex = GLSL_HEADER R"(
layout(location = 0) in vec2 aCorner;
uniform vec4 rect;     // x, y, width, height in window pixels, y down
uniform vec4 uvRect;   // u0, v0, u1, v1
uniform vec2 screen;
out vec2 uv;
void main() {
    vec2 p = rect.xy + aCorner * rect.zw;
    uv = mix(uvRect.xy, uvRect.zw, aCorner);
    gl_Position = vec4(p.x / screen.x * 2.0 - 1.0, 1.0 - p.y / screen.y * 2.0, 0.0, 1.0);
})";

// A white picture, such as TextRaster makes, comes out in `color` with its own alpha as the shape.
const char* const uiFragment = GLSL_HEADER R"(
in vec2 uv;
uniform sampler2D image;
uniform vec4 color;
out vec4 fragColor;
void main() { fragColor = color * texture(image, uv); })";

// `uv` runs to 2 at the far corners, so the visible part spans exactly 0 to 1.
const char* const upscaleVertex = GLSL_HEADER R"(
out vec2 uv;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

// Alpha is set to 1 so that whatever the source picture holds there is not passed on.
const char* const upscaleFragment = GLSL_HEADER R"(
in vec2 uv;
uniform sampler2D image;
out vec4 fragColor;
void main() { fragColor = vec4(texture(image, uv).rgb, 1.0); })";
}  // namespace Shaders
