#pragma once
// A coin and an amount beside it read as one group: the pair is kept centred on a
// point whatever the amount's length ("REVENUE DOUBLED" over 500 or over 12500).
#include "engine/component.h"
#include "engine/ui/widget.h"

namespace engine {

class CoinAndAmount : public Component {
public:
    Image* coin = nullptr;
    Text* amount = nullptr;  // left-aligned, right of the coin
    float centreX = kCanvasWidth / 2;
    float gap = 12;
    // A digit's width in the interface's font, a share of the font size (the bold face's
    // figures are 0.70 em, the regular's 0.64).
    float digitWidth = 0.67f;

    void LateUpdate() override;
    // Where the coin's left edge goes for an amount of that many characters.
    float CoinLeft(size_t characters) const;
};

}  // namespace engine
