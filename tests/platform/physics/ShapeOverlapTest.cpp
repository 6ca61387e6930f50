// The direct overlap test answers "touching" exactly as Bullet's own contact generation
// does for the same pair: a contact point of negative distance in a fresh manifold.
#include "physics/ShapeOverlap.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// One part of a compound body; `pose` is relative to the body, not to the world.
struct Child {
    std::shared_ptr<btConvexShape> shape;
    btTransform pose;
};

// Bullet takes half extents, hence the 0.5. Its box margin lies inside the box, so the outer size
// stays `size` whatever the margin, but the margin has to be smaller than the smallest half
// extent: a plate 0.02 thick has 0.01, which is why it is given 0.005 instead of the default.
std::shared_ptr<btConvexShape> Box(btVector3 size, btScalar margin = 0.04f) {
    auto box = std::make_shared<btBoxShape>(size * 0.5f);
    box->setMargin(margin);
    return box;
}

// `axis` may have any length except zero, as it is normalized here. With only a position given,
// the turn is the identity.
btTransform Pose(btVector3 at, btVector3 axis = {0, 1, 0}, btScalar degrees = 0) {
    return btTransform(btQuaternion(axis.normalized(), degrees * SIMD_PI / 180), at);
}

// A body of compound children and a trigger volume of one shape, as the world makes them.
class Pair {
public:
    Pair(const std::vector<Child>& children, std::shared_ptr<btConvexShape> volumeShape)
        : children(children), volumeShape(std::move(volumeShape)) {
        // The compound keeps raw pointers to the shapes; the copy in the `children` member shares
        // their ownership and keeps them alive.
        for (const Child& c : children) compound.addChildShape(c.pose, c.shape.get());
        body.setCollisionShape(&compound);
        // `this->` matters: the parameter of the same name has been moved from and is null by now.
        volume.setCollisionShape(this->volumeShape.get());
    }

    // Sets the poses only; ByBullet and Direct both read them afresh on each call, so one Pair can
    // be placed and asked again and again.
    void Place(const btTransform& bodyPose, const btTransform& volumePose) {
        body.setWorldTransform(bodyPose);
        volume.setWorldTransform(volumePose);
    }

    // Children touching the volume as Bullet's narrow phase finds them, the body first or second.
    std::vector<bool> ByBullet(bool bodyFirst) {
        btCollisionObjectWrapper b(nullptr, &compound, &body, body.getWorldTransform(), -1, -1);
        btCollisionObjectWrapper v(nullptr, volumeShape.get(), &volume, volume.getWorldTransform(), -1, -1);
        btCollisionObjectWrapper* first = bodyFirst ? &b : &v;
        btCollisionObjectWrapper* second = bodyFirst ? &v : &b;
        // No manifold is passed in, so the algorithm makes its own. With a new algorithm for each
        // call, no contact from an earlier pose can be carried over.
        btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(first, second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        btManifoldResult result(first, second);
        algorithm->processCollision(first, second, btDispatcherInfo(), &result);
        btManifoldArray manifolds;
        algorithm->getAllContactManifolds(manifolds);
        std::vector<bool> touching(children.size(), false);
        for (int m = 0; m < manifolds.size(); ++m) {
            const btPersistentManifold* manifold = manifolds[m];
            // A manifold's bodies need not be in the order of the call, so the side holding the
            // child's index is looked up for each manifold.
            const bool bodyIs0 = manifold->getBody0() == &body;
            for (int p = 0; p < manifold->getNumContacts(); ++p) {
                const btManifoldPoint& point = manifold->getContactPoint(p);
                // Bullet also keeps points for shapes that are close but still apart, with a
                // positive distance. Only a negative one is penetration; exactly zero counts as
                // not touching.
                if (point.getDistance() < 0) touching[bodyIs0 ? point.m_index0 : point.m_index1] = true;
            }
        }
        // The memory belongs to the dispatcher, so the destructor is called by hand before the
        // memory is given back. The manifolds go with the algorithm, which is why `touching` has
        // to be filled before this.
        algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(algorithm);
        return touching;
    }

    // Asks the direct test about each child in turn, giving one answer per child in the order of
    // the children, so the result can be compared with ByBullet's as it is.
    std::vector<bool> Direct() const {
        std::vector<bool> touching;
        const btTransform& bodyPose = body.getWorldTransform();
        const btTransform& volumePose = volume.getWorldTransform();
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            const btTransform childPose = bodyPose * compound.getChildTransform(i);
            // The volume is a single shape placed straight on its object, so its shape pose and
            // its object pose are the same, while a child has a pose apart from its body's.
            const std::optional<bool> answer = ShapeOverlap::Penetrating(
                *compound.getChildShape(i), childPose, bodyPose, *volumeShape, volumePose, volumePose);
            // An empty answer means the direct test does not handle the pair, and value() then
            // throws; only box pairs may be put through here.
            touching.push_back(answer.value());
        }
        return touching;
    }

private:
    // Members are destroyed from the last to the first, so the dispatcher goes before the
    // configuration it points to, and the objects before the shapes they point to. Keep this
    // order.
    std::vector<Child> children;
    std::shared_ptr<btConvexShape> volumeShape;
    btCompoundShape compound{true};
    btCollisionObject body, volume;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
};

// One row of the table: both poses are in world space, and `touching` holds one expected answer
// per child, in order.
struct Case {
    std::string name;
    std::vector<Child> children;
    std::shared_ptr<btConvexShape> volume;
    btTransform bodyPose, volumePose;
    std::vector<bool> touching;
};

const btTransform origin = Pose({0, 0, 0});

// Seeded numbers for poses: the same every run.
class Random {
public:
    explicit Random(unsigned seed) : engine(seed) {}
    float Unit() { return spread(engine); }  // -1..1
    btVector3 Direction() {
        const btVector3 d(Unit(), Unit(), Unit());
        // A vector close to zero cannot be normalized reliably, so it is replaced by the y axis.
        return d.length2() > 1e-4f ? d.normalized() : btVector3(0, 1, 0);
    }

private:
    std::mt19937 engine;
    std::uniform_real_distribution<float> spread{-1, 1};
};

std::vector<Case> Cases() {
    const auto unit = [] { return Box({1, 1, 1}); };
    // Single-precision numbers near 450 are about 0.00003 apart, so a gap of 0.00001 would be lost
    // there; the far cases use 0.0001.
    const btVector3 far(450.3f, 0.55f, 871.9f);  // where a city's coordinates lose their last millimetres
    // In the last row the body's quarter turn about y carries the child at x = 2 to z = -2, inside
    // the volume's z range of -3.6 to -1.6. The other two land at z = 2 and x = 2, clear of it,
    // hence the single true in the middle.
    return {
        {"faces meeting exactly", {{unit(), origin}}, unit(), origin, Pose({1, 0, 0}), {false}},
        {"faces a millimetre into each other", {{unit(), origin}}, unit(), origin, Pose({0.999f, 0, 0}), {true}},
        {"faces a millimetre apart", {{unit(), origin}}, unit(), origin, Pose({1.001f, 0, 0}), {false}},
        {"a hair into each other", {{unit(), origin}}, unit(), origin, Pose({0.99999f, 0, 0}), {true}},
        {"a hair apart", {{unit(), origin}}, unit(), origin, Pose({1.00001f, 0, 0}), {false}},
        {"a hair into each other far out",
         {{unit(), origin}},
         unit(),
         Pose(far),
         Pose(far + btVector3(0.9999f, 0, 0)),
         {true}},
        {"a hair apart far out", {{unit(), origin}}, unit(), Pose(far), Pose(far + btVector3(1.0001f, 0, 0)), {false}},
        {"a corner turned into a face", {{unit(), origin}}, unit(), origin, Pose({1.2f, 0, 0}, {0, 1, 0}, 45), {true}},
        {"a corner turned short of a face",
         {{unit(), origin}},
         unit(),
         origin,
         Pose({1.22f, 0, 0}, {0, 1, 0}, 45),
         {false}},
        {"edges crossed and meeting",
         {{unit(), Pose({0, 0, 0}, {1, 0, 0}, 45)}},
         unit(),
         origin,
         Pose({0, 1.40f, 0}, {0, 0, 1}, 45),
         {true}},
        {"edges crossed and apart",
         {{unit(), Pose({0, 0, 0}, {1, 0, 0}, 45)}},
         unit(),
         origin,
         Pose({0, 1.42f, 0}, {0, 0, 1}, 45),
         {false}},
        {"a thin plate with its small margin",
         {{Box({4, 0.02f, 4}, 0.005f), origin}},
         unit(),
         origin,
         Pose({0, 0.509f, 0}),
         {true}},
        {"a thin plate just below",
         {{Box({4, 0.02f, 4}, 0.005f), origin}},
         unit(),
         origin,
         Pose({0, 0.511f, 0}),
         {false}},
        {"a car in a light's zone",
         {{Box({1.8f, 1.2f, 4.2f}), Pose({0, 0.4f, 0})}},
         Box({4, 3, 40}),
         Pose(far, {0, 1, 0}, 3),
         Pose(far + btVector3(0.2f, 1, -20.5f)),
         {true}},
        {"a car out past a light's zone",
         {{Box({1.8f, 1.2f, 4.2f}), Pose({0, 0.4f, 0})}},
         Box({4, 3, 40}),
         Pose(far, {0, 1, 0}, 3),
         Pose(far + btVector3(0.2f, 1, -23.5f)),
         {false}},
        {"the children of a compound each for itself",
         {{unit(), Pose({-2, 0, 0})}, {unit(), Pose({2, 0, 0}, {0, 0, 1}, 30)}, {unit(), Pose({0, 0, 2})}},
         Box({2, 2, 2}),
         Pose({0, 5, 0}, {0, 1, 0}, 90),
         Pose({0, 5, -2.6f}),
         {false, true, false}},
    };
}

TEST(ShapeOverlapTest, AnswersAsBulletsContactsDoInEveryCase) {
    for (const Case& c : Cases()) {
        Pair pair(c.children, c.volume);
        pair.Place(c.bodyPose, c.volumePose);
        // Bullet is asked first, in both orders, so a wrong expectation in the table shows up
        // apart from a wrong direct answer.
        EXPECT_EQ(pair.ByBullet(true), c.touching) << c.name << ": the table itself is wrong";
        EXPECT_EQ(pair.ByBullet(false), c.touching) << c.name << ": the table itself is wrong";
        EXPECT_EQ(pair.Direct(), c.touching) << c.name;
    }
}

// The ball and the box share a centre and plainly overlap, yet the answer must be empty, not
// false: false would mean "apart", while empty leaves the decision to the caller. It holds
// whichever side the sphere is on.
TEST(ShapeOverlapTest, LeavesOtherShapesToBullet) {
    const btSphereShape ball(0.5f);
    const btBoxShape box(btVector3(1, 1, 1));
    const btTransform at = Pose({0, 0, 0});
    EXPECT_FALSE(ShapeOverlap::Penetrating(ball, at, at, box, at, at).has_value());
    EXPECT_FALSE(ShapeOverlap::Penetrating(box, at, at, ball, at, at).has_value());
}

// Random poses around the edge of touching, near the origin and far out: wherever
// Bullet's answer falls, the direct one falls the same way.
TEST(ShapeOverlapTest, AgreesWithBulletAroundTheEdgeOfTouching) {
    Random random(20261224);
    const auto unit = [&] { return random.Unit(); };
    const auto direction = [&] { return random.Direction(); };
    const std::vector<std::shared_ptr<btConvexShape>> shapes{Box({1.8f, 1.2f, 4.2f}), Box({4, 3, 40}),
                                                             Box({0.5f, 0.02f, 0.5f}, 0.005f), Box({1, 1, 1})};
    int touching = 0, apart = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        const auto& childShape = shapes[static_cast<size_t>(trial) % shapes.size()];
        // Dividing by 4 moves the volume on once the child has gone through all four shapes, so
        // any 16 trials in a row starting at a multiple of 16 cover every pairing.
        const auto& volumeShape = shapes[static_cast<size_t>(trial / 4) % shapes.size()];
        Pair pair({{childShape, Pose({0, 0.4f, 0}, direction(), 20 * unit())}}, volumeShape);
        const btVector3 base = trial % 2 ? btVector3(450.3f, 0.55f, 871.9f) : btVector3(0, 0, 0);
        const btTransform bodyPose = Pose(base, direction(), 180 * unit());
        const btTransform volumePose = Pose(base, direction(), 180 * unit());
        // Find roughly where they part along a random line, then look right around there.
        const btVector3 along = direction();
        // 50 is surely apart: the longest box has a half diagonal of about 20.2, so two of them
        // and the 0.4 offset reach less than 41. Zero is taken as touching without being tested.
        float inside = 0, outside = 50;
        // Thirty halvings shrink the 50 m bracket to the limit of float precision.
        for (int halving = 0; halving < 30; ++halving) {
            const float middle = 0.5f * (inside + outside);
            // Shifts the volume along the line and keeps its turn: the translation is applied on
            // the left of the bare rotation.
            pair.Place(bodyPose, Pose(volumePose.getOrigin() + along * middle) * btTransform(volumePose.getBasis()));
            (pair.ByBullet(true)[0] ? inside : outside) = middle;
        }
        // Lands within four bracket widths of the edge on either side, where rounding decides and
        // both answers turn up.
        const float offset = inside + (outside - inside) * 4 * unit();
        pair.Place(bodyPose, Pose(volumePose.getOrigin() + along * offset) * btTransform(volumePose.getBasis()));
        // Every third trial hands the volume to Bullet first, though the search always had the
        // body first.
        const std::vector<bool> bullet = pair.ByBullet(trial % 3 != 0);
        ASSERT_EQ(pair.Direct(), bullet) << "trial " << trial;
        (bullet[0] ? touching : apart) += 1;
    }
    // Guards the test itself: if nearly all trials fell on one side, agreement would prove little.
    EXPECT_GT(touching, 1000);
    EXPECT_GT(apart, 1000);
}

// Boxes well inside others, turned any way or lined up, near the origin and far out:
// however deep, the direct answer is Bullet's (which can say "apart" for a box inside
// a box turned just so).
TEST(ShapeOverlapTest, AgreesWithBulletForBoxesInsideBoxes) {
    Random random(7);
    const auto unit = [&] { return random.Unit(); };
    const auto direction = [&] { return random.Direction(); };
    const std::vector<std::shared_ptr<btConvexShape>> small{Box({1.8f, 1.2f, 4.2f}), Box({0.3f, 0.3f, 0.3f}),
                                                            Box({2, 0.05f, 2}, 0.0125f)};
    const std::vector<std::shared_ptr<btConvexShape>> large{Box({4, 3, 40}), Box({6, 6, 6})};
    for (int trial = 0; trial < 6000; ++trial) {
        const auto& inner = small[static_cast<size_t>(trial) % small.size()];
        const auto& outer = large[static_cast<size_t>(trial / 3) % large.size()];
        // Swaps the roles, so the enclosing box is the volume in one trial and the body's child in
        // the next.
        const bool innerIsTheBody = trial % 2 == 0;
        Pair pair({{innerIsTheBody ? inner : outer, Pose({0, 0.4f, 0})}}, innerIsTheBody ? outer : inner);
        const btVector3 base = trial % 4 < 2 ? btVector3(450.3f, 0.55f, 871.9f) : btVector3(0, 0, 0);
        // Every fifth trial turns the inner box by 0, 45 or 90° about y, where a random turn would
        // hardly ever land.
        const btScalar degrees = trial % 5 == 0 ? 45.0f * static_cast<float>(trial % 3) : 180 * unit();
        const btVector3 axis = trial % 5 == 0 ? btVector3(0, 1, 0) : direction();
        // Every seventh trial puts the two centres within a centimetre of each other on each axis,
        // the deepest overlap there is.
        const btVector3 spread = trial % 7 == 0 ? btVector3(0.01f, 0.01f, 0.01f) : btVector3(2, 1.5f, 3);
        const btVector3 offset(spread.x() * unit(), spread.y() * unit(), spread.z() * unit());
        const btTransform outerPose = Pose(base, direction(), 30 * unit());
        const btTransform innerPose = Pose(base + offset, axis, degrees);
        // Must equal the child pose given to Pair above. The child ends up at bodyPose *
        // childInBody, so the wanted pose times the inverse puts it exactly there; otherwise it
        // would sit 0.4 m off.
        const btTransform childInBody(btMatrix3x3::getIdentity(), btVector3(0, 0.4f, 0));
        // The body's pose puts its child where the test wants the body's box.
        const btTransform bodyPose = (innerIsTheBody ? innerPose : outerPose) * childInBody.inverse();
        pair.Place(bodyPose, innerIsTheBody ? outerPose : innerPose);
        const std::vector<bool> bullet = pair.ByBullet(trial % 3 != 0);
        ASSERT_EQ(pair.Direct(), bullet) << "trial " << trial;
    }
}

}  // namespace
