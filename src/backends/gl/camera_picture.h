#pragma once
// A texture camera's picture (the rear mirror, the minimap), kept twice: the camera
// draws into one while the widgets show the other (see PicturePair for why).
#include "backends/gl/picture_pair.h"
#include "backends/gl/render_target.h"

namespace backends {

class CameraPicture {
public:
    // Binds the target for this frame's picture, made at that size; false when the
    // driver refuses it (the picture on show stays).
    bool BeginDrawing(int width, int height, long frame);
    // The texture the widgets show on `frame`; 0 while nothing has been drawn.
    unsigned ShownTexture(long frame) const;

private:
    RenderTarget targets_[2];
    PicturePair pair_;
};

}  // namespace backends
