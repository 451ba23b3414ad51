/*
 * Looks the mount up afresh at each enabling and hangs the mirror camera on it.
 */
#include "drive/back_mirror_cam_set.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace fuelrun {

void BackMirrorCamSet::OnEnable() {
    backCamPos = gameObject().engine().FindWithTag(kBackCamPosTag);
    if (!backCamPos || !backCam) {
        engine::Log::Warning("rear-view mirror: no car carries a BackCamPos mount; the mirror camera stays where it is");
        return;
    }
    // Parent first: the zero offset and identity rotation below are relative to the mount.
    backCam->SetParent(backCamPos);
    backCam->transform().localPosition = engine::Vec3::Zero();
    backCam->transform().localRotation = engine::Quat::Identity();
}

}  // namespace fuelrun
