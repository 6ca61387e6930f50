#pragma once
#include "PlainFinish.h"

class Level_8;
extern template class PlainFinish<Level_8, WaitReal>;

// The finish of the `Level_8` mission: the plain finish, its wait in real time.
class level8_End : public PlainFinish<Level_8, WaitReal> {};
