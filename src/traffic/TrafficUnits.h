#pragma once

// Traffic speeds are in speed units: a rigid body's speed in metres per second times
// this factor (close to km/h, but not 3.6). Every traffic speed setting and limit uses it.
inline constexpr float speedUnitsPerMetrePerSecond = 3.6128316f;
