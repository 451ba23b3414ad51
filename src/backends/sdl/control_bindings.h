#pragma once
// The keyboard's driving keys, a small settings file of their own ("controls.cfg" in
// the config folder) so players can move them:
//
//   throttle = Up, W
//   steer_left = Left, A
//   tilt_steering = on
//
// Key names are the window library's (SDL) key names, matched without regard to case.
// A missing file is written with the defaults; a damaged one is left alone and the
// defaults are used, with one log line.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backends {

enum class DriveAction { Throttle, Brake, SteerLeft, SteerRight, Handbrake, Nitro, GearUp, GearDown };
constexpr int kDriveActionCount = 8;

using KeyCode = std::int32_t;  // a window-library key code

struct ControlBindings {
    std::array<std::vector<KeyCode>, kDriveActionCount> keys;
    // Steer by tilting where the device has an accelerometer and the player chose the
    // tilt controller; off turns it off for good on a device that reads badly.
    bool tiltSteering = true;

    const std::vector<KeyCode>& For(DriveAction a) const { return keys[static_cast<int>(a)]; }
    // The action a key drives, or nothing.
    std::optional<DriveAction> ActionOf(KeyCode key) const;
};

const char* DriveActionName(DriveAction a);
ControlBindings DefaultControlBindings();
// Settings text over the defaults; nothing when a line is damaged, with the line in *why.
std::optional<ControlBindings> ParseControlBindings(const std::string& text, std::string* why);
std::string SerializeControlBindings(const ControlBindings& bindings);
// The bindings of path: writes the defaults when the file is missing.
ControlBindings LoadControlBindings(const std::string& path);
// ConfigPath() + "/controls.cfg".
std::string ControlBindingsPath();

}  // namespace backends
