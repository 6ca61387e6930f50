#pragma once
#include "SteeringInputMode.h"
#include "ui/UILayout.h"

#include <glm/glm.hpp>

#include <string>
#include <utility>
#include <vector>

// Where the on-screen driving controls sit on a window of `screen` pixels (y down),
// scaled as the UI canvases are (the 1280 x 720 reference fitted into the window), so
// that they keep clear of the HUD at every size: the steering at the bottom left (two
// arrows, or the dial of the wheel and the stick), the tall gas pedal and the wide
// brake at the bottom right.
struct TouchLayout {
    float unit;
    ScreenRect left, right, brake, gas;
    glm::vec2 dialCentre;
    float dialRadius;

    explicit TouchLayout(glm::ivec2 screen) : unit(std::min(screen.x / 1280.0f, screen.y / 720.0f)) {
        const float s = 110 * unit, m = 30 * unit, bottom = screen.y - m - s;
        left = {m, bottom, s, s};
        right = {m * 2 + s, bottom, s, s};
        gas = {screen.x - m - s * 0.8f, bottom - s * 0.5f, s * 0.8f, s * 1.5f};
        brake = {gas.x - m - s, bottom + s * 0.2f, s, s * 0.8f};
        dialRadius = 110 * unit;
        dialCentre = {m + dialRadius, screen.y - m - dialRadius};
    }

    // The controls of `mode` by name ("Gas", "Brake", "Left", "Right", "Dial").
    std::vector<std::pair<std::string, ScreenRect>> Controls(SteeringInputMode mode) const {
        std::vector<std::pair<std::string, ScreenRect>> out = {{"Gas", gas}, {"Brake", brake}};
        if (mode == SteeringInputMode::TouchScreen) {
            out.push_back({"Left", left});
            out.push_back({"Right", right});
        } else if (mode != SteeringInputMode::Gyro) {
            out.push_back(
                {"Dial", {dialCentre.x - dialRadius, dialCentre.y - dialRadius, 2 * dialRadius, 2 * dialRadius}});
        }
        return out;
    }
};
