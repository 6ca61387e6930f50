/*
 * Keeps the GLSL of four program pairs (mesh, depth, sky, UI) as string constants, with no logic
 * on the C++ side. The two stages of a pair meet through equally named `out` and `in` variables.
 * Attribute locations and uniform names are the contract with the code that fills them, so a
 * rename or a moved location here needs the same change there.
 */
#include "Shaders.h"

namespace Shaders {
// Normals go through the inverse transpose so that they stay perpendicular to a surface scaled
// unevenly; the model matrix must be invertible for that. `lightPosition` leaves undivided, and
// the fragment stage divides by w.
const char* const meshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 model, viewProjection, lightViewProjection;
uniform vec2 uvScale;
out vec3 worldPosition, worldNormal;
out vec2 uv;
out vec4 lightPosition;
void main() {
    vec4 world = model * vec4(aPosition, 1.0);
    worldPosition = world.xyz;
    worldNormal = mat3(transpose(inverse(model))) * aNormal;
    uv = aUv * uvScale;
    lightPosition = lightViewProjection * world;
    gl_Position = viewProjection * world;
})";

// `Lit` averages nine depth comparisons around the point, so six lit ones of nine give 0.67 and
// shadow edges are soft. Points outside the map count as lit. The 0.0015 taken off the depth keeps
// a surface from shadowing itself. Shadow dims only the diffuse part, and `toLight` must be of
// unit length because it isn't normalized here. With fog from 100 to 300, a point 200 away is half
// fogged; the 0.001 floor avoids a division by zero.
const char* const meshFragment = R"(#version 330 core
in vec3 worldPosition, worldNormal;
in vec2 uv;
in vec4 lightPosition;
uniform vec4 color;
uniform sampler2D mainTexture;
uniform sampler2DShadow shadowMap;
uniform vec3 toLight, lightColor, ambientColor, fogColor, cameraPosition;
uniform float fogStart, fogEnd, shadowsOn;
out vec4 fragColor;
float Lit() {
    vec3 p = lightPosition.xyz / lightPosition.w * 0.5 + 0.5;
    if (shadowsOn < 0.5 || p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    float sum = 0.0;
    vec2 texel = 1.0 / vec2(textureSize(shadowMap, 0));
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) sum += texture(shadowMap, vec3(p.xy + vec2(x, y) * texel, p.z - 0.0015));
    return sum / 9.0;
}
void main() {
    vec4 base = color * texture(mainTexture, uv);
    vec3 n = normalize(worldNormal);
    float diffuse = max(dot(n, toLight), 0.0) * Lit();
    vec3 shaded = base.rgb * (ambientColor + lightColor * diffuse);
    float fog = clamp((distance(worldPosition, cameraPosition) - fogStart) / max(fogEnd - fogStart, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(shaded, fogColor, fog), base.a);
})";

// Must place vertices as `meshVertex` computes `lightPosition`, or the stored depths and the
// compared ones drift apart.
const char* const depthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 model, lightViewProjection;
void main() { gl_Position = lightViewProjection * model * vec4(aPosition, 1.0); })";

// Empty because the depth is written without any colour output.
const char* const depthFragment = R"(#version 330 core
void main() {})";

// Needs no vertex buffer: ids 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3), a triangle
// that covers the whole screen. Its depth is that of the far plane. The ray runs from the near to
// the far point unprojected at the same corner.
const char* const skyVertex = R"(#version 330 core
uniform mat4 inverseViewProjection;
out vec3 ray;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vec4 far = inverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 near = inverseViewProjection * vec4(corner, -1.0, 1.0);
    ray = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
})";

// Below the horizon the ground colour is complete at `up` = -0.25, since 0.25 * 4 = 1. Above it
// the exponent under 1 speeds up the change near the horizon: `up` = 0.1 is already a quarter of
// the way to the sky colour.
const char* const skyFragment = R"(#version 330 core
in vec3 ray;
uniform vec3 skyColor, horizonColor, groundColor;
out vec4 fragColor;
void main() {
    float up = normalize(ray).y;
    vec3 c = up >= 0.0 ? mix(horizonColor, skyColor, pow(up, 0.6)) : mix(horizonColor, groundColor, min(-up * 4.0, 1.0));
    fragColor = vec4(c, 1.0);
})";

// Window y grows downwards and clip y upwards, hence the `1.0 -` on y: p.y = 0 lands on the top
// edge at 1, p.y = screen.y on the bottom edge at -1.
const char* const uiVertex = R"(#version 330 core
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

const char* const uiFragment = R"(#version 330 core
in vec2 uv;
uniform sampler2D image;
uniform vec4 color;
out vec4 fragColor;
void main() { fragColor = color * texture(image, uv); })";
}  // namespace Shaders
