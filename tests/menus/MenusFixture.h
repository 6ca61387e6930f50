#pragma once
// An engine on the menus fixture content (tests/fixtures/menus: a main menu with the
// showroom, a level selection with the controls screen, a gameplay scene with the
// trucks and drivers) with a fresh store in memory and an empty developer log.
#include "ContentFixture.h"

class MenusFixture : public ContentFixture {
protected:
    MenusFixture() : ContentFixture("tests/fixtures/menus") {}
};
