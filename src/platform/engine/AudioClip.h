#pragma once
#include "FieldTraits.h"

#include <memory>
#include <string>

// A sound asset: a WAV file under the content folder, or a silent clip of a given
// length written in place as {"length": 2.5}. Only its length matters headless.
struct AudioClip {
    std::string name;     // the asset path as scenes write it
    float length = 0.0f;  // seconds

    // Reads the length from a WAV header; null with `error` when the file is no WAV.
    static std::shared_ptr<const AudioClip> Load(const std::string& path, const std::string& name, std::string& error);
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

template <>
struct FieldTraits<AudioClipRef> {
    static std::string Name() { return "audio clip"; }
    static bool Read(const Value& v, AudioClipRef& out, const ResolveContext& ctx, std::string& error);
    static Value Write(const AudioClipRef& in);
};
