/*
 * Replaces Bullet's algorithm for pairs of boxes with one that makes no contact points when either
 * object is tagged as a trigger, and that otherwise runs Bullet's own test. Install registers a
 * factory with the dispatcher, which then calls it for each new pair of boxes.
 */
#include "TriggerContacts.h"

#include "PhysicsGroups.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <new>

namespace {
bool IsTrigger(const btCollisionObjectWrapper* wrap) {
    return wrap->getCollisionObject()->getUserIndex() == PhysicsGroups::tagTrigger;
}

class BoxBoxAlgorithm : public btBoxBoxCollisionAlgorithm {
public:
    using btBoxBoxCollisionAlgorithm::btBoxBoxCollisionAlgorithm;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override {
        // Only the contact test is skipped. The base constructor has already asked the dispatcher
        // for a manifold, so the pair still holds one, with no points in it.
        if (IsTrigger(body0) || IsTrigger(body1)) return;
        btBoxBoxCollisionAlgorithm::processCollision(body0, body1, info, result);
    }

    struct CreateFunc : public btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override {
            void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BoxBoxAlgorithm));
            // The null manifold makes the base class obtain its own. The object is built in the
            // dispatcher's memory, so the size asked for must be that of this class.
            return new (memory) BoxBoxAlgorithm(nullptr, info, body0, body1);
        }
    };
};
}  // namespace

namespace TriggerContacts {

void Install(btCollisionDispatcher& dispatcher) {
    // The dispatcher keeps only a pointer to the factory.
    static BoxBoxAlgorithm::CreateFunc boxes;  // outlives every dispatcher
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &boxes);
}

}  // namespace TriggerContacts
