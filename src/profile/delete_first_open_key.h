#pragma once
// Developer keys, present only when the game runs with --dev: Delete wipes the
// settings store (so the next start is a first start), V adds 10000000 money.
#include "engine/component.h"

namespace fuelrun {

class DeleteFirstOpenKey : public engine::Component {
public:
    void Update() override;
};

}  // namespace fuelrun
