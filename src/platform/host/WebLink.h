#pragma once
#include "engine/Component.h"

#include <string>

// Opens a fixed web address when a button (or any binding) calls `Open`.
// Scene form: { "type": "WebLink", "url": "https://example.org/store" }, bound as
// { "target": "/Canvas/RateButton", "call": "WebLink.Open" }.
class WebLink : public Component {
public:
    std::string url;
    void Open();
};
