#pragma once
// The menus fixture content (tests/fixtures/menus: a main menu with the showroom, a
// level selection with the controls screen, a gameplay scene with the trucks and
// drivers) on the shared engine fixture.
#include "EngineFixture.h"

class MenusFixture : public EngineFixture {
protected:
    MenusFixture() { UseContent("tests/fixtures/menus"); }
};
