#pragma once
// Bullet's contact bookkeeping for trigger volumes. Internal to physics/.
class btCollisionDispatcher;

namespace TriggerContacts {

// Makes `dispatcher` test pairs of boxes as Bullet does, except pairs with a trigger
// volume: their contact manifolds come and go as before but stay empty, since whether
// they touch is found directly (ShapeOverlap). The order in which Bullet keeps all
// manifolds, which the solver follows, stays exactly what it was.
void Install(btCollisionDispatcher& dispatcher);

}  // namespace TriggerContacts
