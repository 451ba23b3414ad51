#include "backends/gl/render_quality.h"

namespace backends {

RenderQuality QualityForLevel(int level) {
    RenderQuality q;
    if (level <= 0) {
        q.renderScale = 0.5f;
        q.lowestRenderScale = 0.4f;
        // A hazier far end of the street: the blocks past 120 m cost low a twentieth of
        // its frame, in the game's own thread that feeds the rasteriser every triangle.
        q.drawDistance = 120;
        q.smallDetailDistance = 70;
        q.textureCameraEvery = 2;
        q.pointLights = 1;
        q.effects = false;
        // The widgets' outlines and text stay smooth; a filled shape's smoothed rim
        // triples its triangles, and low is held back by the thread that sets them up.
        q.smoothInterfaceFills = false;
    } else if (level == 1) {
        q.renderScale = 0.75f;
        q.lowestRenderScale = 0.5f;  // no fewer pixels than low's own view
        q.textureCameraEvery = 2;
        q.antiAliasing = true;
        q.shadowMapSize = 1024;
        q.filteredShadows = true;
        q.shadowDistance = 90;
        q.perPixelCars = true;
        q.drawDistance = 320;
        q.smallDetailDistance = 90;
        q.pointLights = 2;
    } else {
        q.renderScale = 1.0f;  // the window's full resolution where the device keeps up
        // A phone's canvas at three pixels for each of the page's is more than its
        // chip can fill with high's shading: it gives up pixels first, to 0.6 of the
        // window, still more than optimum's own 0.5 floor.
        q.lowestRenderScale = 0.6f;
        q.antiAliasing = true;
        q.shadowMapSize = 2048;
        q.filteredShadows = true;
        q.softShadows = false;
        q.perPixelLighting = true;
        q.shadowDistance = 150;
        q.drawDistance = 500;
        // A lamp post past this is a few pixels of thin line: a fifth of the triangles.
        q.smallDetailDistance = 125;
        q.textureCameraEvery = 2;  // the mirror's little picture at 30 a second, as at optimum
        q.pointLights = 2;  // each police car lights one colour at a time
    }
    return q;
}

}  // namespace backends
