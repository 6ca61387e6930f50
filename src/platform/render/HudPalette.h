#pragma once
#include <glm/glm.hpp>

// The HUD's colours, chosen to stay apart for players with any common colour-vision
// deficiency (the Okabe-Ito set). Colour is never the only cue: the minimap tells
// the player from the destination by shape, gauges by their filled length, and
// locked items carry a lock picture as well as a tint.
namespace HudPalette {
inline constexpr glm::vec4 orange{0.902f, 0.624f, 0.0f, 1.0f};
inline constexpr glm::vec4 skyBlue{0.337f, 0.706f, 0.914f, 1.0f};
inline constexpr glm::vec4 bluishGreen{0.0f, 0.62f, 0.451f, 1.0f};
inline constexpr glm::vec4 yellow{0.941f, 0.894f, 0.259f, 1.0f};
inline constexpr glm::vec4 blue{0.0f, 0.447f, 0.698f, 1.0f};
inline constexpr glm::vec4 vermillion{0.835f, 0.369f, 0.0f, 1.0f};
inline constexpr glm::vec4 reddishPurple{0.8f, 0.475f, 0.655f, 1.0f};

// Uses on the HUD.
inline constexpr glm::vec4 good = bluishGreen;   // a full gauge, an unlocked item
inline constexpr glm::vec4 warning = orange;     // a gauge running low
inline constexpr glm::vec4 danger = vermillion;  // damage, an empty tank
inline constexpr glm::vec4 locked = reddishPurple;
inline constexpr glm::vec4 route = yellow;
inline constexpr glm::vec4 destination = orange;
inline constexpr glm::vec4 player = skyBlue;
inline constexpr glm::vec4 mapFrame{0.05f, 0.05f, 0.08f, 1.0f};
}  // namespace HudPalette
