#pragma once
#include "engine/Component.h"
#include "engine/RecordTraits.h"

#include <string>
#include <vector>

// One link of a text: the name its link tag carries and the address it opens.
struct HyperLinkDetails {
    std::string hyperlinkName;
    std::string hyperlinkURL;
};

template <>
struct FieldTraits<HyperLinkDetails> : RecordTraits<HyperLinkDetails> {};

// Opens the links written into the rich text on its object (the consent question's
// privacy policy): a click on link n writes "Click on the n" in the developer log and
// opens the address of the first entry named n, through the safe opener; a name
// without an entry opens nothing. It starts listening when it starts and stops for
// good when its object is switched off.
class HrefManager : public Component {
public:
    std::vector<HyperLinkDetails> hyperLinkDetails;

    void Start() override;
    void OnDisable() override;
    void OnLinkClicked(const std::string& linkName);
};
