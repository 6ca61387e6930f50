#pragma once
#include "engine/Component.h"

#include <string>

// A UI text field: the string it shows. Scene form: { "type": "Text", "text": "04:07" }.
class Text : public Component {
public:
    std::string text;

    // The same as writing `text`; the operation bindings and scenarios call.
    void SetText(const std::string& value) { text = value; }
};
