/*
 * Turns the main menu's button names into actions. A click starts a routine that plays the button
 * sound, waits, and then either swaps the menu for the truck selection or hands a link to the host
 * app.
 */
#include "MainMenu.h"

#include "TopBar.h"
#include "core/GameController.h"
#include "core/Sequence.h"
#include "core/SoundController.h"
#include "engine/DevLog.h"
#include "engine/TypeTable.h"
#include "host/App.h"

namespace {
const auto table = TypeTable<MainMenu>("MainMenu")
                       .Field("storeLinkPrefix", &MainMenu::storeLinkPrefix)
                       .Field("developerPageLink", &MainMenu::developerPageLink)
                       .Operation("ButtonClicked", &MainMenu::ButtonClicked);

}  // namespace

void MainMenu::OnEnable() { App::SetKeepScreenAwake(engine(), true); }

void MainMenu::ButtonClicked(const std::string& data) { StartRoutine(ButtonSequence(data)); }

// Takes the name by value because the routine runs on after the caller's string may be gone.
Routine MainMenu::ButtonSequence(std::string name) {
    if (SoundController* sounds = Sequence(*this).Need<SoundController>()) sounds->_BtnSound();
    co_await Wait(buttonDelay);
    const Sequence s(*this);
    if (name == "Play") {
        // Checked first so that the menu stays visible when there is no top bar to act on.
        if (!s.Need<TopBar>()) co_return;
        s.Show(&TopBar::TruckSelection);
        s.Hide(&TopBar::ExitBtn);
        s.Show(&TopBar::backButton);
        gameObject().SetActive(false);
    } else if (name == "Rate") {
        // An empty prefix is passed on as an empty link, so OpenLink reports it instead of opening
        // the bare package identifier.
        OpenLink(storeLinkPrefix.empty() ? "" : storeLinkPrefix + App::PackageIdentifier(engine()), "storeLinkPrefix");
    } else if (name == "More") {
        OpenLink(developerPageLink, "developerPageLink");
    }
}

void MainMenu::OpenLink(const std::string& link, const char* field) const {
    if (link.empty()) return DevLog::Error("MainMenu: {} is absent", field);
    App::OpenURL(engine(), link);
}
