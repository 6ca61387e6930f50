#pragma once
#include "engine/Component.h"

#include <string>

// The main menu of "Main_Menu": "Play" opens the truck showroom in the same scene
// (through the registry's top bar), "Rate" opens this app's page in the store and
// "More" the maker's page there. Actions come 0.1 s of game time after the click.
// While it is enabled the screen is kept from dimming or locking.
class MainMenu : public Component {
public:
    // This app's page in the store: the prefix followed by the app's package identifier.
    std::string storeLinkPrefix;
    // The maker's developer page in the store.
    std::string developerPageLink;

    static constexpr float buttonDelay = 0.1f;  // seconds from click to action

    void OnEnable() override;
    // "Play", "Rate", "More"; other names are ignored.
    void ButtonClicked(const std::string& data);

private:
    Routine ButtonSequence(std::string name);
    void OpenLink(const std::string& link, const char* field) const;
};
