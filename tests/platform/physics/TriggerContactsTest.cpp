// Box pairs with a trigger volume keep Bullet's manifolds, empty; other box pairs get
// their contacts as ever.
#include "physics/PhysicsGroups.h"
#include "physics/TriggerContacts.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

namespace {

struct Touching {
    int manifolds = 0;
    int points = 0;
};

// Two overlapping unit boxes through `dispatcher`'s own narrow phase, the second tagged `tag`.
Touching Collide(btCollisionDispatcher& dispatcher, int tag) {
    // The extents are half sizes, so each box is one unit wide, and with centres 0.9 apart on x
    // they overlap by 0.1. The objects only point at the shape, so it must outlive them.
    btBoxShape shape(btVector3(0.5f, 0.5f, 0.5f));
    btCollisionObject a, b;
    a.setCollisionShape(&shape);
    b.setCollisionShape(&shape);
    a.setUserIndex(PhysicsGroups::tagBody);
    b.setUserIndex(tag);
    b.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0.9f, 0, 0)));
    btCollisionObjectWrapper first(nullptr, &shape, &a, a.getWorldTransform(), -1, -1);
    btCollisionObjectWrapper second(nullptr, &shape, &b, b.getWorldTransform(), -1, -1);
    // With a null manifold passed in, the algorithm has to get one from the dispatcher itself, and
    // that is the one counted below.
    btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    btManifoldResult result(&first, &second);
    algorithm->processCollision(&first, &second, btDispatcherInfo(), &result);
    Touching seen{dispatcher.getNumManifolds(), 0};
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        seen.points += dispatcher.getManifoldByIndexInternal(m)->getNumContacts();
    }
    // The algorithm lives in memory the dispatcher handed out, so it is destroyed by hand and its
    // memory given back. The counts are read before this, because the manifold goes too.
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    EXPECT_EQ(dispatcher.getNumManifolds(), 0) << "the manifold goes with its algorithm";
    return seen;
}

TEST(TriggerContactsTest, BoxPairsWithAVolumeKeepAnEmptyManifold) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    TriggerContacts::Install(dispatcher);
    const Touching volume = Collide(dispatcher, PhysicsGroups::tagTrigger);
    EXPECT_EQ(volume.manifolds, 1);
    EXPECT_EQ(volume.points, 0);
    // The dispatcher is the same one, so a manifold left over from the first pair would make this
    // count 2.
    const Touching bodies = Collide(dispatcher, PhysicsGroups::tagBody);
    EXPECT_EQ(bodies.manifolds, 1);
    EXPECT_GT(bodies.points, 0);
}

}  // namespace
