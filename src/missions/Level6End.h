#pragma once
#include "PlainFinish.h"

class Level_6;
extern template class PlainFinish<Level_6, Wait>;

// The finish of the `Level_6` mission: the plain finish, except that the truck is
// frozen only once the screen is black:
//   1. Wait 1.2 s (game time); the player still drives while the screen darkens.
//   2. `Fade(FadeIn, 2, 0)`; hide `AllStuff.miniMap` and `AllStuff.truckFeatures`;
//      halt the truck; close the mission, hiding the `Level_6` script.
class Level6End : public PlainFinish<Level_6, Wait> {
public:
    Routine SwitchControll() override;
};
