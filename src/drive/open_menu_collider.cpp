/*
 * Ties one object's active state to trigger enter and exit, for colliders carrying the configured
 * tag only.
 */
#include "drive/open_menu_collider.h"

#include "drive/trigger_tag.h"

namespace fuelrun {

void OpenMenuCollider::OnTriggerEnter(engine::Collider& other) {
    if (ColliderHasTag(other, hitObjectTag)) SetActiveIf(openObject, true);
}

void OpenMenuCollider::OnTriggerExit(engine::Collider& other) {
    if (ColliderHasTag(other, hitObjectTag)) SetActiveIf(openObject, false);
}

}  // namespace fuelrun
