#pragma once
// Object names of the on-screen driving controls. The play scene gives its HoldButton
// and SteeringWheelControl objects these names; the window finds them by name and adds
// their state into the driver's VehicleInput, so any layout of them works.
namespace platform::driving_controls {

inline constexpr const char* kGasPedal = "Pedal_Gas";          // HoldButton: throttle
inline constexpr const char* kBrakePedal = "Pedal_Brake";      // HoldButton: brake and reverse
inline constexpr const char* kSteerLeft = "Button_Left";       // HoldButton: full left while held
inline constexpr const char* kSteerRight = "Button_Right";     // HoldButton: full right while held
inline constexpr const char* kNitro = "Button_Nitro";          // HoldButton
inline constexpr const char* kHandbrake = "Button_Handbrake";  // HoldButton
inline constexpr const char* kGearUp = "Button_GearUp";        // HoldButton: one gear per press
inline constexpr const char* kGearDown = "Button_GearDown";    // HoldButton: one gear per press
inline constexpr const char* kSteeringWheel = "SteeringWheel"; // SteeringWheelControl

}  // namespace platform::driving_controls
