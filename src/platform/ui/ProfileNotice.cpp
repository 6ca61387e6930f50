/*
 * Builds a hidden banner up front and shows it once the profile is found not writable. Create
 * hosts the component in the persistent scene and calls Build at once, so the banner and its text
 * exist before Update first needs them. Update checks the profile until that happens, then fills
 * in the reason and activates the banner.
 */
#include "ProfileNotice.h"

#include "Button.h"
#include "Canvas.h"
#include "Image.h"
#include "Text.h"
#include "UILayout.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Profile.h"
#include "engine/Scene.h"

namespace {
constexpr auto Place = &UILayout::Place;
}  // namespace

ProfileNotice* ProfileNotice::Create(Engine& engine) {
    GameObject* host = engine.scenes.persistentScene().CreateObject("-ProfileNotice");
    ProfileNotice* notice = host->AddComponent<ProfileNotice>();
    notice->Build();
    return notice;
}

std::string ProfileNotice::Message(const std::string& reason) {
    return "Read-only profile: " + reason + ". Your progress is shown, but nothing new will be kept.";
}

void ProfileNotice::Build() {
    GameObject* root = gameObject().CreateChild("Banner");
    root->SetActive(false);
    root->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::Overlay;
    // A strip across the top, above everything the scenes draw.
    GameObject* strip = Place(root->CreateChild("Strip"), {0, 1}, {1, 1}, {0, 90}, {0, -45});
    strip->AddComponent<Image>()->color = {0.55f, 0.1f, 0.05f, 0.95f};
    // Stretched over the strip but 200 narrower and shifted 80 left: it starts 20 from the left
    // edge and ends 180 from the right, clear of the button, which takes up 140 to 20 from that
    // edge.
    GameObject* text = Place(strip->CreateChild("Message"), {0, 0}, {1, 1}, {-200, 0}, {-80, 0});
    Text* words = text->AddComponent<Text>();
    words->color = {1, 1, 1, 1};
    words->fontSize = 22.0f;
    message = words;
    GameObject* ok = Place(strip->CreateChild("OK"), {1, 0.5f}, {1, 0.5f}, {120, 60}, {-80, 0});
    ok->AddComponent<Image>()->color = {0.95f, 0.95f, 0.95f, 1.0f};
    ok->AddComponent<Button>()->onClick.AddListener([this] {
        if (GameObject* b = banner.Get()) b->SetActive(false);
    });
    Place(ok->CreateChild("Label"), {0, 0}, {1, 1}, {0, 0}, {0, 0})->AddComponent<Text>()->text = "OK";
    banner = root;
}

void ProfileNotice::Update() {
    // `shown` is not reset here, so a banner put away with OK stays away, and the profile is no
    // longer queried.
    if (shown || Profile::Writable(engine())) return;
    shown = true;
    if (Text* text = message.Get()) text->text = Message(Profile::ReadOnlyReason(engine()));
    if (GameObject* b = banner.Get()) b->SetActive(true);
}
