"""The consent scene."""
from common import *  # noqa: F401,F403


def build():
    return "Consent", [
        firebase(),
        canvas([
            obj("Background", [fill(), image("consent_backdrop", [0.1, 0.16, 0.24, 1])], [
                obj("Title", [at(0, -14, 900, 110, anchor=(0.5, 1)), text("TANKER", 84, AMBER)]),
                obj("Loading", [at(0, 24, 600, 50, anchor=(0.5, 0)), text("Loading...", 28, GREY)]),
            ]),
            terms_panel("/Consent"),
        ]),
        obj("Consent", [{"type": "UserConsentManager", "TermsPanel": "/Canvas/TermsPanel",
                         "Background": "/Canvas/Background"}]),
    ]
