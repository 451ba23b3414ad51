/*
 * Remembers the newest picture and its frame; the older one is shown while the newest is that
 * frame's own.
 */
#include "backends/gl/picture_pair.h"

namespace backends {

void PicturePair::Drawn(int index, long frame) {
    // Worked out before newest_ is overwritten, as it compares against the previous drawing.
    haveOlder_ = newest_ >= 0 && newest_ != index;
    newest_ = index;
    newestFrame_ = frame;
}

int PicturePair::Shown(long frame) const {
    if (newest_ < 0) return -1;
    return newestFrame_ == frame && haveOlder_ ? 1 - newest_ : newest_;
}

}  // namespace backends
