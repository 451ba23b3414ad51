#pragma once
// Which of a texture camera's two pictures is drawn into and which is on show. The
// widgets never show a picture drawn in the frame they are drawn in: on Mesa's software
// rasteriser running many threads, such a picture now and then reached the window
// missing altogether (the minimap blank for that frame), while one finished a frame
// earlier never did. Logic only, so that it is tested without a window.
namespace backends {

class PicturePair {
public:
    // The picture to draw into next: the one not on show.
    int Next() const { return newest_ < 0 ? 0 : 1 - newest_; }
    // Picture `index` was drawn on `frame`.
    void Drawn(int index, long frame);
    // The picture the widgets show on `frame`: the newest one drawn before it, or, on
    // the first frame a camera draws, the only one there is; -1 while there is none.
    int Shown(long frame) const;

private:
    int newest_ = -1;
    long newestFrame_ = -1;
    bool haveOlder_ = false;  // the other picture holds an earlier drawing
};

}  // namespace backends
