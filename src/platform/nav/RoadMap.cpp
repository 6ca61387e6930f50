/*
 * Turns straight road centre lines into a graph of junctions and plans drives over it. Parse
 * checks the JSON and passes the lines to SetRoads, which rebuilds the graph; the planning methods
 * only read it. Route projects both ends onto their nearest roads, runs Dijkstra between them and
 * shifts the resulting centre line into the right-hand lane. NearestLane uses such a route to
 * choose which way a vehicle put back on the road should face.
 */
#include "RoadMap.h"

#include "engine/JsonFile.h"
#include "engine/SceneFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace {
constexpr float sameNode = 0.5f;  // metres: points closer than this are one junction

// Projects `p` onto the road's line and clamps to its ends: for a road from (0, 0) to (10, 0) and
// `p` (12, 3), t is 1.2, cut to 1, giving (10, 0). The road must have a length, or this divides by
// zero.
glm::vec2 Closest(const RoadMap::Road& r, glm::vec2 p) {
    const glm::vec2 d = r.to - r.from;
    const float t = std::clamp(glm::dot(p - r.from, d) / glm::dot(d, d), 0.0f, 1.0f);
    return r.from + t * d;
}

// Solves a.from + t * r = b.from + u * s with 2D cross products. For a from (0, 0) to (10, 0) and
// b from (4, -5) to (4, 5), t is 0.4 and u is 0.5, so they cross at (4, 0).
std::optional<glm::vec2> Crossing(const RoadMap::Road& a, const RoadMap::Road& b) {
    const glm::vec2 r = a.to - a.from, s = b.to - b.from;
    const float denominator = r.x * s.y - r.y * s.x;
    // Parallel roads have no single crossing; two that continue each other are joined in NodeAt by
    // their common end point.
    if (std::abs(denominator) < 1e-6f) return std::nullopt;
    const glm::vec2 q = b.from - a.from;
    const float t = (q.x * s.y - q.y * s.x) / denominator;
    const float u = (q.x * r.y - q.y * r.x) / denominator;
    // The small margin keeps a junction where one road ends on another, even if rounding puts the
    // end slightly short.
    if (t < -1e-4f || t > 1.0001f || u < -1e-4f || u > 1.0001f) return std::nullopt;
    return a.from + t * r;
}
}  // namespace

bool RoadMap::Parse(const std::string& file, std::string_view text, std::vector<std::string>& problems) {
    JsonFile json = JsonFile::FromText(file, text);
    JsonObject top = json.Top();
    top.OnlyKnown({"roads", "laneOffset", "roadWidth"});
    float laneOffset = 3.5f, roadWidth = 14.0f;
    for (auto [key, metres] : {std::pair{"laneOffset", &laneOffset}, std::pair{"roadWidth", &roadWidth}}) {
        // Written as a negated range so that a NaN, which fails every comparison, is refused too.
        if (top.Read(key, *metres) && !(*metres > 0.0f && *metres <= 100.0f)) {
            top.Fail(key, "expected metres, above 0 and at most 100");
        }
    }
    std::vector<JsonObject> roads;
    std::vector<Road> lines;
    if (top.Objects("roads", roads, "a list of roads {\"from\": [x, z], \"to\": [x, z]}") && roads.empty()) {
        top.Fail("roads", "holds no roads");
    }
    for (JsonObject& road : roads) {
        road.OnlyKnown({"from", "to"});
        Road line{};
        const bool from = road.Require("from", line.from);
        const bool to = road.Require("to", line.to);
        if (from && to && glm::distance(line.from, line.to) < sameNode) {
            road.Fail("to", "the same point as from: a road has a length");
        }
        // Bad lines are added as well, so that checking goes on to the later roads; none gets
        // further than the ok() test below.
        lines.push_back(line);
    }
    problems.insert(problems.end(), json.Problems().begin(), json.Problems().end());
    if (!json.ok()) return false;
    SetRoads(std::move(lines), laneOffset);
    return true;
}

bool RoadMap::Load(const std::string& path, std::string& error) {
    std::string text;
    if (!SceneFile::ReadText(path, text, error)) return false;
    std::vector<std::string> problems;
    if (Parse(path, text, problems)) return true;
    // Relies on a failed Parse having added at least one problem. With three, the text is the
    // first one followed by "(and 2 more)".
    error = problems.front() + (problems.size() > 1 ? fmt::format(" (and {} more)", problems.size() - 1) : "");
    return false;
}

void RoadMap::SetRoads(std::vector<Road> centreLines, float laneOffsetMetres) {
    roadList = std::move(centreLines);
    lane = laneOffsetMetres;
    BuildGraph();
}

// Returns the first node within half a metre, or adds one. `edges` grows together with `nodes`, so
// one index serves both.
int RoadMap::NodeAt(glm::vec2 point) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (glm::distance(nodes[i], point) < sameNode) return static_cast<int>(i);
    }
    nodes.push_back(point);
    edges.emplace_back();
    return static_cast<int>(nodes.size() - 1);
}

void RoadMap::BuildGraph() {
    nodes.clear();
    edges.clear();
    nodesOnRoad.assign(roadList.size(), {});
    for (size_t i = 0; i < roadList.size(); ++i) {
        std::vector<glm::vec2> stops = {roadList[i].from, roadList[i].to};
        for (size_t j = 0; j < roadList.size(); ++j) {
            if (i == j) continue;
            // Each crossing is found twice, once from either road; NodeAt merges the two results
            // into one node, which is what connects the roads.
            if (auto x = Crossing(roadList[i], roadList[j])) stops.push_back(*x);
        }
        const glm::vec2 origin = roadList[i].from;
        // Sorting by distance from the road's start makes neighbours in the list neighbours on the
        // road. A 100 m road crossed at 30 and 70 m gets edges of 30, 40 and 30 m.
        std::sort(stops.begin(), stops.end(),
                  [&](glm::vec2 a, glm::vec2 b) { return glm::distance(a, origin) < glm::distance(b, origin); });
        for (glm::vec2 p : stops) {
            const int node = NodeAt(p);
            auto& list = nodesOnRoad[i];
            // A crossing at the road's own end yields the same node twice in a row; skipping it
            // avoids an edge from a node to itself.
            if (list.empty() || list.back() != node) list.push_back(node);
        }
        const auto& list = nodesOnRoad[i];
        for (size_t k = 1; k < list.size(); ++k) {
            const float length = glm::distance(nodes[list[k - 1]], nodes[list[k]]);
            edges[list[k - 1]].push_back({list[k], length});
            edges[list[k]].push_back({list[k - 1], length});
        }
    }
}

// Needs at least one road, which both callers check first. On a tie the earlier road wins.
RoadMap::OnRoad RoadMap::Nearest(glm::vec2 point) const {
    OnRoad best{0, roadList.front().from};
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < roadList.size(); ++i) {
        const glm::vec2 c = Closest(roadList[i], point);
        const float d = glm::distance(c, point);
        if (d < bestDistance) {
            bestDistance = d;
            best = {i, c};
        }
    }
    return best;
}

std::vector<int> RoadMap::ShortestPath(const OnRoad& start, const OnRoad& goal, std::optional<glm::vec2> heading,
                                       std::vector<glm::vec2>& points) const {
    // Dijkstra from the start point, which joins its road's two nearest nodes, to the
    // goal point, likewise joined to its road's nodes.
    const int n = static_cast<int>(nodes.size());
    // Start and goal become two extra nodes numbered after the real ones, so the shared graph
    // stays unchanged and the method can be const.
    const int source = n, target = n + 1;
    // Only links leaving the start pay this. At the default 200 m, a node 30 m behind the heading
    // costs 230 m, so a way ahead wins if it is shorter in total.
    auto behind = [&](glm::vec2 point) {
        return heading && glm::dot(point - start.point, *heading) < 0.0f ? turnAroundMetres : 0.0f;
    };
    std::vector<Edge> fromStart, toGoal;
    for (int node : nodesOnRoad[start.road]) {
        fromStart.push_back({node, glm::distance(nodes[node], start.point) + behind(nodes[node])});
    }
    for (int node : nodesOnRoad[goal.road]) toGoal.push_back({node, glm::distance(nodes[node], goal.point)});
    std::vector<float> cost(n + 2, std::numeric_limits<float>::max());
    std::vector<int> previous(n + 2, -1);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    cost[source] = 0.0f;
    open.push({0.0f, source});
    while (!open.empty()) {
        auto [c, at] = open.top();
        open.pop();
        // The queue can hold outdated entries for a node that was since reached more cheaply; they
        // are skipped here.
        if (c > cost[at] || at == target) continue;
        std::vector<Edge> next = at == source ? fromStart : (at < n ? edges[at] : std::vector<Edge>{});
        if (at < n) {
            for (const Edge& e : toGoal) {
                if (e.to == at) next.push_back({target, e.length});
            }
        }
        // On a shared road the goal can be reached directly, without passing any junction.
        if (at == source && start.road == goal.road) {
            next.push_back({target, glm::distance(start.point, goal.point) + behind(goal.point)});
        }
        for (const Edge& e : next) {
            if (cost[at] + e.length < cost[e.to]) {
                cost[e.to] = cost[at] + e.length;
                previous[e.to] = at;
                open.push({cost[e.to], e.to});
            }
        }
    }
    std::vector<int> path;
    // An empty path alone does not mean failure, as a direct drive passes no nodes either.
    // `points` tells them apart: it stays empty only when the goal was not reached.
    if (previous[target] < 0) return path;
    for (int at = previous[target]; at != source; at = previous[at]) path.push_back(at);
    std::reverse(path.begin(), path.end());
    points.push_back(start.point);
    for (int node : path) points.push_back(nodes[node]);
    points.push_back(goal.point);
    return path;
}

std::vector<glm::vec2> RoadMap::KeepRight(const std::vector<glm::vec2>& centre) const {
    // Each point moves to the right of the direction of travel; a corner moves right of
    // both the way in and the way out, so the truck turns inside its own lane.
    std::vector<glm::vec2> out;
    auto rightOf = [](glm::vec2 d) { return glm::vec2(d.y, -d.x); };  // x right, z forward
    for (size_t i = 0; i < centre.size(); ++i) {
        glm::vec2 in = i > 0 ? centre[i] - centre[i - 1] : glm::vec2(0.0f);
        glm::vec2 outDir = i + 1 < centre.size() ? centre[i + 1] - centre[i] : glm::vec2(0.0f);
        glm::vec2 offset(0.0f);
        if (glm::length(in) > 1e-3f) offset += rightOf(glm::normalize(in));
        if (glm::length(outDir) > 1e-3f) offset += rightOf(glm::normalize(outDir));
        // On a straight stretch both offsets are equal and their sum is halved back to one lane.
        // At a right angle the full sum is right: arriving along (0, 1) and leaving along (1, 0)
        // gives (1, -1), which lies in both lanes.
        if (glm::length(in) > 1e-3f && glm::length(outDir) > 1e-3f && glm::dot(in, outDir) > 0.0f) offset *= 0.5f;
        out.push_back(centre[i] + lane * offset);
    }
    return out;
}

std::vector<glm::vec2> RoadMap::Route(glm::vec2 start, glm::vec2 goal, std::optional<glm::vec2> heading) const {
    if (roadList.empty()) return {};
    std::vector<glm::vec2> centre;
    ShortestPath(Nearest(start), Nearest(goal), heading, centre);
    if (centre.empty()) return {};
    // Drop repeated points (a start or goal on a junction).
    centre.erase(std::unique(centre.begin(), centre.end(),
                             [](glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < sameNode; }),
                 centre.end());
    std::vector<glm::vec2> route = KeepRight(centre);
    // The real ends replace the shifted ones. If start and goal fell together into one point, the
    // goal is written last and remains.
    route.front() = start;
    route.back() = goal;  // the stop itself spans the road
    return route;
}

std::optional<RoadMap::LanePose> RoadMap::NearestLane(glm::vec2 point, glm::vec2 goal) const {
    if (roadList.empty()) return std::nullopt;
    const OnRoad near = Nearest(point);
    const Road& road = roadList[near.road];
    const glm::vec2 along = glm::normalize(road.to - road.from);
    glm::vec2 way = along;
    const std::vector<glm::vec2> route = Route(near.point, goal);
    for (size_t i = 1; i < route.size(); ++i) {
        const glm::vec2 ahead = route[i] - near.point;
        // With a 3.5 m lane, points nearer than 7 m are passed over. If none is left, or there is
        // no route, the road's own direction stands.
        if (glm::length(ahead) < 2.0f * lane) continue;  // the lane's own offset, not a way
        // Along the road, or (leaving from a junction) straight towards the next point.
        const float projected = glm::dot(ahead, along);
        // For a road along x, an `ahead` of (3.5, 40) projects to 3.5 m, below 0.3 of its length
        // (about 12 m), so the way leads straight to that point; (20, 3.5) follows the road.
        way = std::abs(projected) > 0.3f * glm::length(ahead) ? (projected > 0.0f ? along : -along)
                                                              : glm::normalize(ahead);
        break;
    }
    const glm::vec2 right(way.y, -way.x);  // x right, z forward
    return LanePose{near.point + lane * right, way};
}
