#pragma once
// A traffic car's engine, heard where the car is: a quiet note that rises with the
// speed the traffic spawner gives it.
#include "engine/component.h"

namespace engine {
class AudioSource;
}

namespace platform {

class TrafficCar;

class TrafficCarSound : public engine::Cloneable<TrafficCarSound> {
public:
    void Start() override;
    void Update() override;

private:
    struct State {
        TrafficCar* car = nullptr;
        engine::AudioSource* engine = nullptr;
    };
    engine::NotCopied<State> s_;
};

}  // namespace platform
