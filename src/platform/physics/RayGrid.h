#pragma once
// Collision objects binned by their bounds on a flat grid. Internal to physics/.
#include <LinearMath/btVector3.h>

#include <cstdint>
#include <vector>

class btCollisionObject;

// Finds, in a few steps whatever their number, the objects whose bounds may overlap
// a small box (a wheel's ray): each object is listed in the grid cells its bounds
// cover (in x and z; the height is checked per object), and objects too large for
// that are checked by every query. Filled in one go; refilled when the objects move.
class RayGrid {
public:
    static constexpr float cellSize = 8.0f;  // metres
    static constexpr int mostCells = 16;     // an object covering more is checked by every query

    void Clear();
    void Add(const btCollisionObject* object, const btVector3& low, const btVector3& high);
    // Bins what was added; queries see it from now on.
    void Finish();

    // Calls visit(object) once for each object whose bounds overlap [low, high].
    template <class Visit>
    void Query(const btVector3& low, const btVector3& high, Visit&& visit) const {
        NextQuery();
        const auto take = [&](int index) {
            const Item& item = items[static_cast<size_t>(index)];
            if (item.stamp == queryStamp || !Overlaps(item, low, high)) return;
            item.stamp = queryStamp;
            visit(item.object);
        };
        for (int index : everywhere) take(index);
        Cells cells;
        if (!CellsOf(low, high, cells) || cells.Count() > mostCells) {
            for (size_t i = 0; i < items.size(); ++i) take(static_cast<int>(i));
            return;
        }
        for (std::int64_t x = cells.x0; x <= cells.x1; ++x) {
            for (std::int64_t z = cells.z0; z <= cells.z1; ++z) {
                const std::uint32_t bucket = BucketOf(x, z);
                for (std::uint32_t i = bucketStart[bucket]; i < bucketStart[bucket + 1]; ++i) take(binned[i]);
            }
        }
    }

private:
    struct Item {
        const btCollisionObject* object;
        btVector3 low, high;
        mutable std::uint32_t stamp = 0;  // the last query that took it
    };
    struct Cells {
        std::int64_t x0, x1, z0, z1;
        std::int64_t Count() const { return (x1 - x0 + 1) * (z1 - z0 + 1); }
    };
    static bool Overlaps(const Item& item, const btVector3& low, const btVector3& high) {
        return item.low.x() <= high.x() && low.x() <= item.high.x() && item.low.y() <= high.y() &&
               low.y() <= item.high.y() && item.low.z() <= high.z() && low.z() <= item.high.z();
    }
    // False for bounds that are not finite numbers.
    static bool CellsOf(const btVector3& low, const btVector3& high, Cells& cells);
    std::uint32_t BucketOf(std::int64_t x, std::int64_t z) const;
    void NextQuery() const;

    std::vector<Item> items;
    std::vector<int> everywhere;             // items checked by every query
    std::vector<std::uint32_t> bucketStart;  // into `binned`, by bucket, with one past the end
    std::vector<int> binned;                 // item indices, bucket by bucket
    std::uint32_t bucketMask = 0;
    mutable std::uint32_t queryStamp = 0;
};
