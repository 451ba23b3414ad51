#include "backends/gl/render_quality.h"

namespace backends {

RenderQuality QualityForLevel(int level) {
    RenderQuality q;
    if (level <= 0) {
        q.renderScale = 0.5f;
        q.drawDistance = 160;
        q.textureCameraEvery = 2;
        q.pointLights = 1;
    } else if (level == 1) {
        q.renderScale = 0.7f;
        q.shadowMapSize = 1024;
        q.shadowDistance = 60;
        q.drawDistance = 320;
        q.pointLights = 2;
    } else {
        q.renderScale = 0.85f;
        q.shadowMapSize = 2048;
        q.filteredShadows = true;
        q.softShadows = true;
        q.perPixelLighting = true;
        q.shadowDistance = 110;
        q.drawDistance = 700;
    }
    return q;
}

}  // namespace backends
