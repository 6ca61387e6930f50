#include "MainMenu.h"

#include "TopBar.h"
#include "app/App.h"
#include "core/GameController.h"
#include "core/SceneContent.h"
#include "core/SoundController.h"
#include "driving/SetShown.h"
#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<MainMenu>("MainMenu")
                       .Field("storeLinkPrefix", &MainMenu::storeLinkPrefix)
                       .Field("developerPageLink", &MainMenu::developerPageLink)
                       .Operation("ButtonClicked", &MainMenu::ButtonClicked);

constexpr const char* self = "MainMenu";

GameController& Registry() { return Singleton<GameController>::Instance(); }
}  // namespace

void MainMenu::OnEnable() { App::SetKeepScreenAwake(true); }

void MainMenu::ButtonClicked(const std::string& data) { StartRoutine(ButtonSequence(data)); }

Routine MainMenu::ButtonSequence(std::string name) {
    if (SoundController* sounds = SceneContent::Require(Registry().ref_soundController, self, "ref_soundController")) {
        sounds->_BtnSound();
    }
    co_await Wait(buttonDelay);
    if (name == "Play") {
        TopBar* bar = SceneContent::Require(Registry().ref_TopBar, self, "ref_TopBar");
        if (!bar) co_return;
        SetShown(bar->TruckSelection, true, "TopBar", "TruckSelection");
        SetShown(bar->ExitBtn, false, "TopBar", "ExitBtn");
        SetShown(bar->backButton, true, "TopBar", "backButton");
        gameObject().SetActive(false);
    } else if (name == "Rate") {
        OpenLink(storeLinkPrefix.empty() ? "" : storeLinkPrefix + App::PackageIdentifier(), "storeLinkPrefix");
    } else if (name == "More") {
        OpenLink(developerPageLink, "developerPageLink");
    }
}

void MainMenu::OpenLink(const std::string& link, const char* field) const {
    if (link.empty()) return SceneContent::Missing(self, field);
    App::OpenURL(link);
}
