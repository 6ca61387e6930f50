#pragma once
// The core fixture content (tests/fixtures/core) on the shared engine fixture.
#include "EngineFixture.h"

class CoreFixture : public EngineFixture {
protected:
    CoreFixture() { UseContent("tests/fixtures/core"); }
};
