/*
 * Maps a picture's address to its GL texture, with a weak pointer beside it to tell whether that
 * picture still lives. TextureFor uploads once per picture, so later changes to a living picture's
 * pixels don't reach the texture.
 */
#include "backends/gl/picture_textures.h"

#include "backends/gl/gl_api.h"

namespace backends {

PictureTextures::~PictureTextures() {
    for (auto& [picture, entry] : textures_)
        if (entry.texture) glDeleteTextures(1, &entry.texture);
}

unsigned PictureTextures::TextureFor(const engine::PictureRef& ref) {
    if (!ref || ref->width <= 0 || ref->height <= 0) return 0;
    const engine::Picture& picture = *ref;
    Entry& entry = textures_[&picture];
    // A picture made where a freed one stood is a new picture.
    if (entry.texture && !entry.owner.expired()) return entry.texture;
    // An entry whose picture has died keeps its texture name, and the upload below replaces the
    // contents.
    if (!entry.texture) glGenTextures(1, &entry.texture);
    entry.owner = ref;
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.rgba.data());
    // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return entry.texture;
}

void PictureTextures::ForgetUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired() && it->second.texture) {
            glDeleteTextures(1, &it->second.texture);
            // erase gives the next entry, as the erased iterator can't be advanced.
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace backends
