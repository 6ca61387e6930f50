#pragma once
#include <glm/glm.hpp>

#include <map>
#include <string>
#include <tuple>

// Texts turned into textures with SDL2_ttf and the game's font, white on clear (the
// UI tints them). A texture not asked for during 120 frames is let go. Needs a
// current GL context; TTF is started by the first cache and stopped with the last.
class TextRaster {
public:
    struct Picture {
        unsigned texture = 0;
        glm::vec2 size{0.0f};  // pixels
    };

    TextRaster();
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    bool ok() const { return started; }
    // How the lines of a wrapped text line up with each other.
    enum class LineAlign {
        Left,
        Centre,
        Right
    };

    // `text` at `pixelSize` pixels, broken into lines at its newlines and, with a
    // `wrapWidth` (pixels), between words so that no line is wider; an empty picture
    // for an empty text or no font.
    Picture Get(const std::string& text, int pixelSize, int wrapWidth = 0, LineAlign align = LineAlign::Left);
    // Call once a frame: forgets the pictures not used for a while.
    void EndFrame();

private:
    struct Entry {
        Picture picture;
        int lastUsed = 0;
    };
    void* FontOf(int pixelSize);
    std::map<std::tuple<std::string, int, int, LineAlign>, Entry> pictures;
    std::map<int, void*> fonts;
    int frame = 0;
    bool started = false;
    bool reported = false;
};
