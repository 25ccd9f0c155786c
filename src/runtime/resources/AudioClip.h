// An audio clip of the game: a music track or an effect found by resource path
// ("sound/bgm/06. Cute Little Things_loop", "sound/sfx/DM-CGS-47"). The audio device decodes
// the file the first time the clip is played.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Velmora::Runtime {

struct AudioClip {
    std::string name;            // the resource path it was loaded by, without extension
    std::filesystem::path file;  // the .ogg or .wav file
    std::uint64_t id = 0;        // unique per loaded clip: the device's decode cache key
};

// Absent (null) when no resource holds the clip.
using AudioClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace Velmora::Runtime
