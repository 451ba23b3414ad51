#pragma once
// Textures of the pictures the game draws in code (the minimap's city), uploaded the
// first time a picture is shown and kept while it lives.
#include <map>
#include <memory>

#include "engine/ui/picture.h"

namespace backends {

class PictureTextures {
public:
    PictureTextures() = default;
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;
    ~PictureTextures();

    // The picture's texture (0 for an empty picture); needs the GL context current.
    unsigned TextureFor(const engine::PictureRef& picture);
    // Lets go of the textures of pictures nobody holds any more.
    void ForgetUnused();

private:
    struct Entry {
        std::weak_ptr<const engine::Picture> owner;
        unsigned texture = 0;
    };
    std::map<const engine::Picture*, Entry> textures_;
};

}  // namespace backends
