/*
 * Renders text to white textures with SDL_ttf and keeps them, keyed by text, size, wrap width and
 * alignment. Get stamps a picture with the current frame, and EndFrame advances that count and
 * deletes pictures long unused. The textures belong to this class, so a caller should ask again
 * each frame rather than hold on to one. A current GL context is needed throughout.
 */
#include "TextRaster.h"

#include "TextureCache.h"
#include "engine/DevLog.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>

#ifndef TANKER_FONT
#define TANKER_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

TextRaster::TextRaster() {
    started = TTF_WasInit() || TTF_Init() == 0;
    if (!started) DevLog::Error("Text: SDL_ttf cannot start: {}", TTF_GetError());
}

// Needs the GL context and SDL_ttf still running. Null fonts are sizes that failed to open.
TextRaster::~TextRaster() {
    for (auto& [key, entry] : pictures) glDeleteTextures(1, &entry.picture.texture);
    for (auto& [size, font] : fonts) {
        if (font) TTF_CloseFont(static_cast<TTF_Font*>(font));
    }
}

// A failed open is stored as null too, so that size is not tried again; the error is logged once
// for all sizes.
void* TextRaster::FontOf(int pixelSize) {
    if (auto it = fonts.find(pixelSize); it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(TANKER_FONT, pixelSize);
    if (!font && !reported) {
        DevLog::Error("Text: cannot open the font {}: {}", TANKER_FONT, TTF_GetError());
        reported = true;
    }
    return fonts[pixelSize] = font;
}

TextRaster::Picture TextRaster::Get(const std::string& text, int pixelSize, int wrapWidth, LineAlign align) {
    // Clamped before the key is built, so sizes 2 and 4 share one picture.
    pixelSize = std::clamp(pixelSize, 4, 400);
    wrapWidth = std::max(wrapWidth, 0);
    if (!started || text.empty()) return {};
    const auto key = std::make_tuple(text, pixelSize, wrapWidth, align);
    if (auto it = pictures.find(key); it != pictures.end()) {
        it->second.lastUsed = frame;
        return it->second.picture;
    }
    auto* font = static_cast<TTF_Font*>(FontOf(pixelSize));
    if (!font) return {};
    // Alignment is a setting of the font, which is shared by all texts of this size, so it is set
    // before every render.
    TTF_SetFontWrappedAlign(font, align == LineAlign::Centre  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == LineAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_LEFT);
    // A wrap width of 0 breaks lines only at newlines.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                           static_cast<Uint32>(wrapWidth));
    if (!rendered) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return {};
    // Rows may be padded: repack them tightly for the upload.
    std::vector<unsigned char> pixels(size_t(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
        // Source rows step by `pitch`, target rows by exactly four bytes per pixel.
        std::copy_n(static_cast<unsigned char*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4,
                    &pixels[size_t(y) * rgba->w * 4]);
    }
    Picture picture{TextureCache::Upload(pixels.data(), rgba->w, rgba->h, false), glm::vec2(rgba->w, rgba->h)};
    SDL_FreeSurface(rgba);
    pictures[key] = {picture, frame};
    return picture;
}

void TextRaster::EndFrame() {
    ++frame;
    for (auto it = pictures.begin(); it != pictures.end();) {
        // A picture last used in frame 10 stays through frame 130 and goes when the count reaches
        // 131.
        if (frame - it->second.lastUsed > 120) {
            glDeleteTextures(1, &it->second.picture.texture);
            it = pictures.erase(it);
        } else {
            ++it;
        }
    }
}
