/*
 * Builds the video screen once and then keeps it in step with the network. Each frame `Update`
 * runs the network, which calls `Refresh` in return, so `Refresh` only reads the network and must
 * not update it.
 */
#include "AdVideoScreen.h"

#include "AdNetwork.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UILayout.h"

#include <cmath>

namespace {
constexpr auto Place = &UILayout::Place;

// Centres the label on its parent; `offset` is measured from there.
Text* AddText(GameObject& parent, const char* name, const char* text, glm::vec2 offset, glm::vec2 size) {
    GameObject* object = Place(parent.CreateChild(name), {0.5f, 0.5f}, {0.5f, 0.5f}, size, offset);
    Text* label = object->AddComponent<Text>();
    label->text = text;
    return label;
}
}  // namespace

void AdVideoScreen::Build(AdNetwork& owner) {
    network = &owner;
    GameObject* screen = gameObject().CreateChild("VideoScreen");
    // Only this child is hidden. The component sits on the parent object, so its `Update` goes on
    // while no video shows.
    screen->SetActive(false);
    screen->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::Overlay;
    Place(screen->CreateChild("Backdrop"), {0, 0}, {1, 1}, {0, 0}, {0, 0})->AddComponent<Image>()->color = {0, 0, 0,
                                                                                                            0.92f};
    AddText(*screen, "Title", "Rewarded video", {0, 40}, {800, 80});
    countdown = AddText(*screen, "Countdown", "", {0, -40}, {200, 80});
    // The close button sits in the top right corner, as on a phone.
    GameObject* close = Place(screen->CreateChild("Close"), {1, 1}, {1, 1}, {140, 60}, {-90, -50});
    close->AddComponent<Image>()->color = {0.9f, 0.9f, 0.9f, 1.0f};
    close->AddComponent<Button>()->onClick.AddListener([this] {
        if (network) network->CloseVideo();
    });
    closeLabel = AddText(*close, "Label", "Skip", {0, 0}, {140, 60});
    videoScreen = screen;
}

void AdVideoScreen::Refresh(const AdNetwork& owner) {
    GameObject* screen = videoScreen.Get();
    if (!screen) return;
    if (screen->activeSelf() != owner.isShowing()) screen->SetActive(owner.isShowing());
    if (!owner.isShowing()) return;
    const float left = owner.RemainingSeconds();
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once the video is watched.
    if (Text* text = countdown.Get()) text->text = std::to_string(static_cast<int>(std::ceil(left)));
    // Changes at the same moment as the reward: "Close" means that closing now earns it.
    if (Text* text = closeLabel.Get()) text->text = left > 0.0f ? "Skip" : "Close";
}

void AdVideoScreen::Update() {
    if (network) network->Update();
}
