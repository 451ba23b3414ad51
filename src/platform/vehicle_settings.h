#pragma once
// The vehicle package's global settings live with the package.
#include "platform/vehicle/vehicle_settings.h"
