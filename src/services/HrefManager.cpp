/*
 * Joins the clicks of the LinkText on the same object to a list of named addresses: Start
 * subscribes, OnLinkClicked looks the name up and opens its address, and OnDisable unsubscribes.
 */
#include "HrefManager.h"

#include "core/Sequence.h"
#include "engine/DevLog.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"
#include "host/App.h"
#include "ui/LinkText.h"

#include <algorithm>

namespace {
const auto details = TypeTable<HyperLinkDetails>("HyperLinkDetails")
                         .Field("hyperlinkName", &HyperLinkDetails::hyperlinkName)
                         .Field("hyperlinkURL", &HyperLinkDetails::hyperlinkURL);

const auto table = TypeTable<HrefManager>("HrefManager").Field("hyperLinkDetails", &HrefManager::hyperLinkDetails);
}  // namespace

void HrefManager::Start() {
    LinkText* text = Sequence(*this).Need(gameObject().GetComponent<LinkText>());
    if (!text) return;
    // The handler captures this component, so it must not outlive it. Passing the component to Add
    // as well gives OnDisable the key by which to remove it.
    text->linkClicked.Add(*this, [this](const std::string& linkName) { OnLinkClicked(linkName); });
}

void HrefManager::OnDisable() {
    if (LinkText* text = gameObject().GetComponent<LinkText>()) text->linkClicked.Remove(*this);
}

void HrefManager::OnLinkClicked(const std::string& linkName) {
    DevLog::Info("Click on the " + linkName);
    // Names are compared exactly, so a difference in case or spacing finds no entry.
    auto entry = std::find_if(hyperLinkDetails.begin(), hyperLinkDetails.end(),
                              [&](const HyperLinkDetails& d) { return d.hyperlinkName == linkName; });
    if (entry != hyperLinkDetails.end()) App::OpenURL(engine(), entry->hyperlinkURL);
}
