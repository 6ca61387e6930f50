#pragma once
#include "PlainFinish.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class Level_3;
extern template class PlainFinish<Level_3, Wait>;

// The finish of a `Level_3` mission (missions 3, 7, 9 and 10): the plain finish, its
// wait in game time, keeping the hidden mission script's object in `dummy`.
class Level3_End : public PlainFinish<Level_3, Wait> {
public:
    Ref<GameObject> dummy;  // the mission script's object, once hidden

protected:
    void ScriptHidden(GameObject* script) override { dummy = script; }
};
