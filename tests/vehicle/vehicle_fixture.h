/*
 * Gives each test a fresh engine with physics, level ground and a car template. A test changes the
 * template, calls Spawn for a copy, runs time with Seconds or Hold, then reads the car. Input and
 * settings sit behind global accessors and outlive the engine, so SetUp resets both.
 */
#pragma once
// A flat test ground with the Bullet world, and one car template to spawn from.
#include <gtest/gtest.h>

#include "backends/bullet/bullet_physics.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "platform/vehicle/car_template.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle_input.h"

class VehicleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        platform::VehicleInput::Current().Clear();
        platform::VehicleSettings::Get() = {};
        backends::InstallBulletPhysics(engine);
        engine::GameObject* g = engine.CreateObject("ground");
        g->transform().localPosition = {0, -0.5f, 0};
        // One unit thick and centred at -0.5, so the top face lies at y = 0.
        g->AddComponent<engine::BoxCollider>()->size = {2000, 1, 2000};
        carTemplate = platform::BuildCarTemplate(engine, {})->GetComponent<platform::VehicleController>();
    }
    void TearDown() override { platform::VehicleInput::Current().Clear(); }

    platform::VehicleController* Spawn(engine::Vec3 at = {}, engine::Quat rot = {}) {
        return platform::SpawnPlayerVehicle(*carTemplate, at, rot);
    }
    // Adding 0.5 rounds to the nearest frame of 0.02 s: 0.5 s gives int(25.5) = 25 frames.
    void Seconds(float s) { engine.RunFrames(int(s * 50 + 0.5f), 0.02f); }
    // Holds these inputs for a while.
    void Hold(float s, float throttle, float brake = 0, float steer = 0, bool nitro = false) {
        auto& in = platform::VehicleInput::Current();
        in.throttle = throttle;
        in.brake = brake;
        in.steer = steer;
        in.nitro = nitro;
        Seconds(s);
        in.Clear();
    }

    engine::Engine engine;
    platform::VehicleController* carTemplate = nullptr;
};
