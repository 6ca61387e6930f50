#pragma once
#include "PlainFinish.h"

class Level_5;
extern template class PlainFinish<Level_5, Wait>;

// The finish of the `Level_5` mission: the plain finish, its wait in game time.
class Level5_End : public PlainFinish<Level_5, Wait> {};
