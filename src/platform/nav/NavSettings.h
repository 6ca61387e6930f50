#pragma once

// How the navigation mesh is built: the voxel grid and the walking agent it is cut
// for (metres, degrees). One agent size serves every NavAgent (people on foot).
struct NavSettings {
    float cellSize = 0.2f;       // horizontal voxel size
    float cellHeight = 0.1f;     // vertical voxel size
    float agentHeight = 1.8f;    // clearance an agent needs overhead
    float agentRadius = 0.4f;    // agents keep this far from walls and obstacles
    float agentMaxClimb = 0.4f;  // steps up to this height are walkable
    float agentMaxSlope = 45.0f;

    bool operator==(const NavSettings&) const = default;
};
