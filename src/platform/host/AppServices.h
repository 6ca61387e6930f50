#pragma once
#include "LocalClock.h"

#include <string>
#include <vector>

class Engine;

// What the game asks of the device: opening a web address, quitting, keeping the
// screen awake, the app's package identifier, the local clock and whether it runs in
// an editor (never: this engine has none). One per engine: `AppServices::Get(engine)`.
// Scenarios name it `@App` (`expect @App App.quitRequested true`).
class AppServices {
public:
    explicit AppServices(Engine& engine);
    // The services of `engine`.
    static AppServices& Get(Engine& engine);

    // Opens `address` in the browser. Every address opened is recorded, in order;
    // only with `useBrowser` (a window run) is it handed to the desktop's browser.
    // A malformed address is refused with a developer-log error and not recorded.
    void OpenURL(const std::string& address);
    const std::vector<std::string>& openedUrls() const { return opened; }
    bool useBrowser = false;

    // Asks the app to end; the runner stops at the end of the frame.
    void Quit();
    bool quitRequested() const { return quitFlag; }

    bool keepAwake = false;  // the screen never dims or locks while the game runs
    std::string packageIdentifier = "com.tanker.game";
    static constexpr bool isEditor = false;

    LocalClock clock;

private:
    std::vector<std::string> opened;
    bool quitFlag = false;
};
