#include "AdVideoScreen.h"

#include "AdNetwork.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"

#include <cmath>

namespace {
Text* AddText(GameObject& parent, const char* name, const char* text) {
    Text* label = parent.CreateChild(name)->AddComponent<Text>();
    label->text = text;
    return label;
}
}  // namespace

void AdVideoScreen::Build(AdNetwork& owner) {
    network = &owner;
    GameObject* screen = gameObject().CreateChild("VideoScreen");
    screen->SetActive(false);
    screen->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::Overlay;
    screen->CreateChild("Backdrop")->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.92f};
    AddText(*screen, "Title", "Rewarded video");
    countdown = AddText(*screen, "Countdown", "");
    GameObject* close = screen->CreateChild("Close");
    close->AddComponent<Image>()->color = {0.9f, 0.9f, 0.9f, 1.0f};
    close->AddComponent<Button>()->onClick.AddListener([this] {
        if (network) network->CloseVideo();
    });
    closeLabel = AddText(*close, "Label", "Skip");
    videoScreen = screen;
}

void AdVideoScreen::Refresh(const AdNetwork& owner) {
    GameObject* screen = videoScreen.Get();
    if (!screen) return;
    if (screen->activeSelf() != owner.isShowing()) screen->SetActive(owner.isShowing());
    if (!owner.isShowing()) return;
    const float left = owner.RemainingSeconds();
    if (Text* text = countdown.Get()) text->text = std::to_string(static_cast<int>(std::ceil(left)));
    if (Text* text = closeLabel.Get()) text->text = left > 0.0f ? "Skip" : "Close";
}

void AdVideoScreen::Update() {
    if (network) network->Update();
}
