/*
 * Draws into the target the pair names next and shows the one it names for the frame; only a
 * target that Ensure accepts is recorded as drawn.
 */
#include "backends/gl/camera_picture.h"

namespace backends {

bool CameraPicture::BeginDrawing(int width, int height, long frame) {
    const int next = pair_.Next();
    if (!targets_[next].Ensure(width, height)) return false;
    pair_.Drawn(next, frame);
    targets_[next].Bind();
    return true;
}

unsigned CameraPicture::ShownTexture(long frame) const {
    const int shown = pair_.Shown(frame);
    return shown < 0 ? 0 : targets_[shown].texture();
}

}  // namespace backends
