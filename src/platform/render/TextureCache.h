#pragma once
#include <map>
#include <string>

// OpenGL textures of PNG files under the content folder, loaded once each (stb_image)
// and kept while the cache lives. Needs a current GL context.
class TextureCache {
public:
    explicit TextureCache(std::string contentDir) : contentDir(std::move(contentDir)) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of `asset` ("textures/road.png"); a white texel when it cannot be
    // read (reported once in the developer log).
    unsigned Get(const std::string& asset);
    unsigned White();

    // An RGBA texture of `width` x `height` from `pixels` (rows top first).
    static unsigned Upload(const unsigned char* pixels, int width, int height, bool repeat);

private:
    std::string contentDir;
    std::map<std::string, unsigned> textures;
    unsigned white = 0;
};
