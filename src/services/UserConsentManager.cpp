/*
 * Settles the consent question in the first scene, then starts the ad network and moves on to the
 * next scene. Start either shows the question or, when an answer is stored, restores it and goes
 * on after a delay. Answer stores a new choice and copies it to MediationSettings, which has to
 * happen before LoadNextScene, since that hands the choice to the network. In other scenes Start
 * only swaps the background for the privacy button, and an answer there changes no scene.
 */
#include "UserConsentManager.h"

#include "MediationSettings.h"
#include "WayfarerAdsHelperClass.h"
#include "ads/AdNetwork.h"
#include "core/Sequence.h"
#include "core/StoreKeys.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TypeTable.h"
#include "store/PlayerPrefs.h"

namespace {
const auto table = TypeTable<UserConsentManager>("UserConsentManager")
                       .Field("TermsPanel", &UserConsentManager::TermsPanel)
                       .Field("PrivacyButton", &UserConsentManager::PrivacyButton)
                       .Field("Background", &UserConsentManager::Background)
                       .Field("loadingLabel", &UserConsentManager::loadingLabel)
                       .Operation("OnClickYes", &UserConsentManager::OnClickYes)
                       .Operation("OnClickNo", &UserConsentManager::OnClickNo)
                       .Operation("ShowTermsPanel", &UserConsentManager::ShowTermsPanel)
                       .Operation("LoadNextScene", &UserConsentManager::LoadNextScene)
                       .Operation("Loading", &UserConsentManager::Loading);

using Self = UserConsentManager;
}  // namespace

bool UserConsentManager::InFirstScene() const { return gameObject().scene().buildIndex == 0; }

void UserConsentManager::Start() {
    const Sequence s(*this);
    if (!InFirstScene()) {
        s.Hide(&Self::Background);
        s.Show(&Self::PrivacyButton);
        return;
    }
    // TermsShown tells a refusal from a question never answered: with TermsShown 1 and userConsent
    // 0 the panel stays closed and the refusal is carried over.
    if (PlayerPrefs::GetInt(engine(), StoreKeys::TermsShown) != 0) {
        MediationSettings::Of(engine()).userConsent = PlayerPrefs::GetInt(engine(), StoreKeys::userConsent) != 0;
        Invoke([this] { LoadNextScene(); }, answeredDelay);
        return;
    }
    s.Show(&Self::TermsPanel);
}

void UserConsentManager::OnClickYes() { Answer(true); }

void UserConsentManager::OnClickNo() { Answer(false); }

void UserConsentManager::Answer(bool agreed) {
    {
        PlayerPrefs::Group answer(engine());  // the answer and that it was given are kept together
        PlayerPrefs::SetInt(engine(), StoreKeys::userConsent, agreed ? 1 : 0);
        PlayerPrefs::SetInt(engine(), StoreKeys::TermsShown, 1);
    }
    MediationSettings::Of(engine()).userConsent = agreed;
    Sequence(*this).Hide(&Self::TermsPanel);
    // In a later scene the choice is stored and the panel closed, but the network is not
    // initialised again from here.
    if (InFirstScene()) Invoke([this] { LoadNextScene(); }, answerDelay);
}

void UserConsentManager::ShowTermsPanel() { Sequence(*this).Show(&Self::TermsPanel); }

void UserConsentManager::LoadNextScene() {
    Engine& engine = this->engine();
    // Not under the question: only once there is something to wait for.
    if (GameObject* label = loadingLabel.Get()) label->SetActive(true);
    // The callback captures the engine and not this component, because the scene change may have
    // removed the component by the time the network is ready.
    AdNetwork::Get(engine).Initialize(MediationSettings::Of(engine).userConsent,
                                      [&engine] { WayfarerAdsHelperClass::LoadAllAds(engine); });
    // The wait is a fixed time, not tied to the callback above, so a network that is slow or never
    // answers does not hold the player here.
    Invoke([this] { Loading(); }, startToNextScene);
}

void UserConsentManager::Loading() { engine().scenes.LoadScene(gameObject().scene().buildIndex + 1); }
