/*
 * Turns a scene's clip value into a shared, read-only AudioClip and back. Read takes null or an
 * empty string as no clip, then a map with a usable length, and last a path, which goes through
 * the asset lookup to Load. Load walks the WAV's chunks only far enough to work out a duration; no
 * samples are kept.
 */
#include "AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>

namespace {
uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path, const std::string& name, std::string& error) {
    // Keyed by resolved path, so repeated loads share one clip, with the name given at the first
    // load. Failures are not stored, so the next call reads the file again.
    static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;

    std::ifstream in(path, std::ios::binary);
    unsigned char header[12];
    if (!in || !in.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
        error = "not a WAV file: " + path;
        return nullptr;
    }
    uint32_t byteRate = 0;
    uint32_t dataBytes = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        const uint32_t size = Le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            unsigned char fmt[16];
            in.read(reinterpret_cast<char*>(fmt), 16);
            byteRate = Le32(fmt + 8);
            // RIFF pads chunks to an even size. With 16 bytes already read, a size of 18 skips 2
            // more and a size of 16 skips none.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            dataBytes = size;
            break;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    if (byteRate == 0) {
        error = "WAV file without a format chunk: " + path;
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    // Bytes divided by bytes per second: 88200 at 44100 gives 2 seconds. Without a data chunk the
    // length is 0.
    clip->length = static_cast<float>(dataBytes) / static_cast<float>(byteRate);
    cache[path] = clip;
    return clip;
}

bool FieldTraits<AudioClipRef>::Read(const Value& v, AudioClipRef& out, const ResolveContext& ctx, std::string& error) {
    if (v.IsNull() || (v.IsString() && v.AsString().empty())) {
        out = nullptr;
        return true;
    }
    // A negative length, or one too large for a float, falls through to the mismatch error below.
    if (const Value* length = v.Find("length");
        length && length->IsNumber() && length->AsNumber() >= 0 && FieldDetail::FitsFloat<float>(length->AsNumber())) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = v.Find("name") && v.Find("name")->IsString() ? v.Find("name")->AsString() : "clip";
        clip->length = static_cast<float>(length->AsNumber());
        out = clip;
        return true;
    }
    if (!v.IsString()) return FieldDetail::Mismatch(v, "WAV path or {\"length\": seconds}", error);
    const std::string path = ctx.AssetFile(v.AsString(), "WAV file", error);
    if (path.empty()) return false;
    auto clip = AudioClip::Load(path, v.AsString(), error);
    if (!clip) return false;
    out = clip;
    return true;
}

Value FieldTraits<AudioClipRef>::Write(const AudioClipRef& in) {
    if (!in) return Value();
    if (in->name.ends_with(".wav")) return Value(in->name);
    Value::Map map;
    map.keys = {"name", "length"};
    map.values = {Value(in->name), Value(static_cast<double>(in->length))};
    return Value(std::move(map));
}
