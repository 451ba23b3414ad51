#pragma once
// A sound clip: a named sound and its length. The window's audio output makes the
// sound for a name; headless runs hear nothing but keep the same timing, so a clip
// that does not loop ends after its length either way.
#include <string>

namespace engine {

struct AudioClip {
    std::string name;     // empty: no clip
    float length = 1.0f;  // seconds of one pass through the clip

    bool empty() const { return name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

}  // namespace engine
