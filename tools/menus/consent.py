"""The consent scene."""
from common import *  # noqa: F401,F403
from scenelib import *  # noqa: F401,F403


def build():
    return "Consent", [
        firebase(),
        canvas([
            obj("Background", [fill(), image("consent_backdrop", [0.1, 0.16, 0.24, 1])], [
                obj("Title", [at(0, -14, 900, 110, anchor=(0.5, 1)), text("TANKER", 84, AMBER)]),
                obj("Tagline", [at(0, -124, 900, 40, anchor=(0.5, 1)), text("Fuel runs across town", 28, GREY)]),
                mini_truck([0.85, 0.2, 0.15, 1], y=0, scale=2.6),
                obj("Loading", [at(0, 24, 600, 50, anchor=(0.5, 0)), text("Loading...", 28, GREY)], active=False),
            ]),
            terms_panel("/Consent"),
        ]),
        obj("Consent", [comp("UserConsentManager", TermsPanel="/Canvas/TermsPanel",
                             Background="/Canvas/Background", loadingLabel="/Canvas/Background/Loading")]),
    ]
