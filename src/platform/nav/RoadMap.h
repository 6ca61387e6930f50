#pragma once
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The roads of the gameplay world as straight centre lines on the ground plane (x, z),
// read from the map the world's generator writes (content/maps/roads.json). It plans a
// drive from one point to another along the roads, keeping to the right-hand lane:
// the route is the list of points to steer through, the last one the destination.
class RoadMap {
public:
    struct Road {
        glm::vec2 from, to;
    };

    // False with `error` set (its first problem) when the file cannot be read or is no
    // road map: {"roads": [{"from": [x, z], "to": [x, z]}, ...], "laneOffset": m,
    // "roadWidth": m}, every point finite, every road longer than half a metre.
    bool Load(const std::string& path, std::string& error);
    // `text` as the road map `file`; false after adding every problem to `problems`
    // ("FILE: /: roads[3].from: why"), the map unchanged.
    bool Parse(const std::string& file, std::string_view text, std::vector<std::string>& problems);
    void SetRoads(std::vector<Road> centreLines, float laneOffsetMetres);

    // The points to drive through from `start` to `goal` (both on the ground plane);
    // empty when no road leads there. With a `heading` (the way the vehicle faces), a
    // route that begins behind it costs `turnAroundMetres` more: it drives on to the
    // next junction rather than turning on the spot.
    std::vector<glm::vec2> Route(glm::vec2 start, glm::vec2 goal, std::optional<glm::vec2> heading = {}) const;

    // Where a vehicle taken back onto the roads goes: the point of a right-hand lane
    // nearest `point`, and the way along that road the route to `goal` sets off (the
    // road's own way when no route leads there). Direction is a unit vector on (x, z).
    struct LanePose {
        glm::vec2 position, direction;
    };
    std::optional<LanePose> NearestLane(glm::vec2 point, glm::vec2 goal) const;

    float turnAroundMetres = 200.0f;

    const std::vector<Road>& roads() const { return roadList; }

private:
    struct Edge {
        int to;
        float length;
    };
    struct OnRoad {
        size_t road;
        glm::vec2 point;
    };
    void BuildGraph();
    int NodeAt(glm::vec2 point);
    OnRoad Nearest(glm::vec2 point) const;
    std::vector<int> ShortestPath(const OnRoad& start, const OnRoad& goal, std::optional<glm::vec2> heading,
                                  std::vector<glm::vec2>& points) const;
    std::vector<glm::vec2> KeepRight(const std::vector<glm::vec2>& centre) const;

    std::vector<Road> roadList;
    float lane = 3.5f;
    std::vector<glm::vec2> nodes;
    std::vector<std::vector<Edge>> edges;
    std::vector<std::vector<int>> nodesOnRoad;  // by road, ordered from `from` to `to`
};
