// A texture camera's two pictures: the widgets never show the one drawn in their own
// frame once an earlier one exists, and drawing never goes into the one on show.
#include <gtest/gtest.h>

#include "backends/gl/picture_pair.h"

namespace {

TEST(PicturePair, ShowsTheLastPictureFinishedBeforeTheFrame) {
    backends::PicturePair pair;
    EXPECT_EQ(pair.Shown(1), -1);  // nothing drawn yet

    // The first drawing is shown at once: there is nothing older to show.
    int first = pair.Next();
    pair.Drawn(first, 1);
    EXPECT_EQ(pair.Shown(1), first);

    // Drawn every other frame, as the mirror is: each frame shows the other picture
    // while one is being drawn, and the new one from the frame after.
    int shownBefore = first;
    for (long frame = 2; frame <= 10; ++frame) {
        if (frame % 2 == 0) {
            int next = pair.Next();
            EXPECT_NE(next, shownBefore) << "frame " << frame << " draws into the picture on show";
            pair.Drawn(next, frame);
            EXPECT_EQ(pair.Shown(frame), shownBefore) << "frame " << frame;
            EXPECT_EQ(pair.Shown(frame + 1), next) << "frame " << frame + 1;
            shownBefore = next;
        } else {
            EXPECT_EQ(pair.Shown(frame), shownBefore) << "frame " << frame;
        }
    }
}

// A drawing that could not be made (the driver refused the picture) leaves the pair as
// it was: the next try goes into the same picture, and the one on show stays.
TEST(PicturePair, AFailedDrawingChangesNothing) {
    backends::PicturePair pair;
    pair.Drawn(pair.Next(), 1);
    pair.Drawn(pair.Next(), 2);
    const int shown = pair.Shown(3), next = pair.Next();
    // frame 3: the drawing into `next` fails, so Drawn is not called
    EXPECT_EQ(pair.Shown(3), shown);
    EXPECT_EQ(pair.Next(), next);
    pair.Drawn(next, 4);
    EXPECT_EQ(pair.Shown(4), shown);
    EXPECT_EQ(pair.Shown(5), next);
}

}  // namespace
