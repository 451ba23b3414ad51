/*
 * Enabling the object arms its button again; DisableClick, once called, blocks presses until then.
 */
#include "drive/disable_when_click.h"

#include "engine/game_object.h"
#include "engine/ui/widget.h"

namespace fuelrun {

void DisableWhenClick::OnEnable() {
    if (auto* b = gameObject().GetComponent<engine::Button>()) b->interactable = true;
}

void DisableWhenClick::DisableClick() {
    if (auto* b = gameObject().GetComponent<engine::Button>()) b->interactable = false;
}

}  // namespace fuelrun
