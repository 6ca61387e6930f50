/*
 * Maps asset names to OpenGL texture ids, decoding a PNG the first time its name is asked for.
 * `Upload` is the one place where textures are made, for files, for the white texel and for
 * callers with pixels of their own. The cache owns what it made for files and the white texel; the
 * id from a direct `Upload` call belongs to the caller.
 */
#include "TextureCache.h"

#include "engine/DevLog.h"

#include <epoxy/gl.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

TextureCache::~TextureCache() {
    for (auto& [name, id] : textures) {
        if (id) glDeleteTextures(1, &id);
    }
    if (white) glDeleteTextures(1, &white);
}

// Leaves the new texture bound on the active unit. The mipmaps are built after the image is given,
// because the minifying filter reads them.
unsigned TextureCache::Upload(const unsigned char* pixels, int width, int height, bool repeat) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

unsigned TextureCache::White() {
    if (!white) {
        const unsigned char texel[4] = {255, 255, 255, 255};
        white = Upload(texel, 1, 1, true);
    }
    return white;
}

unsigned TextureCache::Get(const std::string& asset) {
    if (auto it = textures.find(asset); it != textures.end()) return it->second ? it->second : White();
    int width = 0, height = 0, channels = 0;
    const std::string path = contentDir + "/" + asset;
    // The final 4 asks for four channels whatever the file holds, which matches the RGBA upload.
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    unsigned id = 0;
    if (pixels) {
        id = Upload(pixels, width, height, true);
        stbi_image_free(pixels);
    } else {
        DevLog::Error("Texture {}: {}", path, stbi_failure_reason());
    }
    // A failure is stored as 0, so later calls get the white texel without reading the disk or
    // logging again.
    textures[asset] = id;
    return id ? id : White();
}
