#pragma once
// An engine on the core fixture content (tests/fixtures/core) with a fresh store in
// memory and an empty developer log.
#include "ContentFixture.h"

class CoreFixture : public ContentFixture {
protected:
    CoreFixture() : ContentFixture("tests/fixtures/core") {}
};
