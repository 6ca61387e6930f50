/*
 * Sorts object bounds into a hashed grid over x and z, so that a small query reads a few buckets
 * instead of every object. Add only collects; Finish counts the entries per bucket and lays them
 * out in one flat array, which Query then walks. A new grid needs Clear or Finish before its first
 * query. Different cells may share a bucket, which costs time but no correctness, since queries
 * test the real bounds and stamp what they took.
 */
#include "RayGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Cells further out than this are folded onto the edge: nothing is lost, as every
// object is still checked against the query box itself.
constexpr double farthestCell = 1 << 30;

// The cell of a finite coordinate, rounded down.
std::int64_t CellIndex(btScalar coordinate) {
    const double cell = std::clamp(static_cast<double>(coordinate) / RayGrid::cellSize, -farthestCell, farthestCell);
    const auto truncated = static_cast<std::int64_t>(cell);
    // The cast drops the fraction towards zero, so negative cells need one less: -3 m is -0.375
    // cells, truncates to 0 and belongs in cell -1, while -8 m is exactly -1 and stays.
    return cell < static_cast<double>(truncated) ? truncated - 1 : truncated;
}
}  // namespace

bool RayGrid::CellsOf(const btVector3& low, const btVector3& high, Cells& cells) {
    for (int axis : {0, 2}) {
        if (!std::isfinite(low[axis]) || !std::isfinite(high[axis])) return false;
    }
    cells = {CellIndex(low.x()), CellIndex(high.x()), CellIndex(low.z()), CellIndex(high.z())};
    return true;
}

std::uint32_t RayGrid::BucketOf(std::int64_t x, std::int64_t z) const {
    const auto h =
        static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(z) * 0xC2B2AE3D27D4EB4Full;
    // The upper half of the product is the better mixed one. Masking works as a modulo only
    // because the bucket count is a power of two.
    return static_cast<std::uint32_t>(h >> 32) & bucketMask;
}

void RayGrid::NextQuery() const {
    // A new stamp makes every item untaken again without touching any. Queries write stamps
    // although they are const, so two at once on one grid would disturb each other.
    if (++queryStamp != 0) return;
    // After four billion queries the stamps start again.
    for (const Item& item : items) item.stamp = 0;
    queryStamp = 1;
}

void RayGrid::Clear() {
    items.clear();
    everywhere.clear();
    binned.clear();
    // Leaves one empty bucket, so a query on an empty grid reads valid offsets and finds nothing.
    bucketStart.assign(2, 0);
    bucketMask = 0;
}

void RayGrid::Add(const btCollisionObject* object, const btVector3& low, const btVector3& high) {
    items.push_back({object, low, high});
}

void RayGrid::Finish() {
    everywhere.clear();
    std::vector<std::pair<Cells, int>> placed;
    size_t entries = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        Cells cells;
        // Bounds of 20 by 20 m from the origin cover 3 by 3 cells and are binned; 40 by 40 m cover
        // 6 by 6, over the limit.
        if (!CellsOf(items[i].low, items[i].high, cells) || cells.Count() > mostCells) {
            everywhere.push_back(static_cast<int>(i));
            continue;
        }
        placed.emplace_back(cells, static_cast<int>(i));
        entries += static_cast<size_t>(cells.Count());
    }
    // Twice as many buckets as entries, counted first, then filled: one pass each.
    std::uint32_t buckets = 1;
    while (buckets < 2 * entries) buckets <<= 1;
    // Five entries give 16 buckets, and none give one.
    bucketMask = buckets - 1;
    bucketStart.assign(buckets + 1, 0);
    const auto forEachCell = [this](const Cells& cells, auto&& fn) {
        for (std::int64_t x = cells.x0; x <= cells.x1; ++x) {
            for (std::int64_t z = cells.z0; z <= cells.z1; ++z) fn(BucketOf(x, z));
        }
    };
    // Counts go one place up, so that the running sum turns them into starts: counts 2, 0, 3
    // become 0, 2, 2, 5.
    for (const auto& [cells, index] : placed) forEachCell(cells, [this](std::uint32_t b) { ++bucketStart[b + 1]; });
    for (std::uint32_t b = 0; b < buckets; ++b) bucketStart[b + 1] += bucketStart[b];
    binned.assign(entries, 0);
    // Write positions are a copy, as bucketStart must keep the starts for queries.
    std::vector<std::uint32_t> next(bucketStart.begin(), bucketStart.end() - 1);
    for (const auto& [cells, index] : placed) {
        forEachCell(cells, [&, i = index](std::uint32_t b) { binned[next[b]++] = i; });
    }
}
