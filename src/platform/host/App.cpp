/*
 * Gives game code plain functions for the app services, so that callers need not include
 * AppServices.h. Those taking an engine act on that engine's own AppServices; IsEditor reads a
 * compile-time constant.
 */
#include "App.h"

#include "AppServices.h"

namespace App {

void OpenURL(Engine& engine, const std::string& address) { AppServices::Get(engine).OpenURL(address); }
void Quit(Engine& engine) { AppServices::Get(engine).Quit(); }
void SetKeepScreenAwake(Engine& engine, bool awake) { AppServices::Get(engine).keepAwake = awake; }
const std::string& PackageIdentifier(Engine& engine) { return AppServices::Get(engine).packageIdentifier; }
bool IsEditor() { return AppServices::isEditor; }
double Now(Engine& engine) { return AppServices::Get(engine).clock.Now(); }
std::string NowText(Engine& engine) { return AppServices::Get(engine).clock.NowText(); }

}  // namespace App
