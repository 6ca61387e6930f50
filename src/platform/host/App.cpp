#include "App.h"

#include "AppServices.h"

namespace App {

void OpenURL(const std::string& address) { AppServices::Get().OpenURL(address); }
void Quit() { AppServices::Get().Quit(); }
void SetKeepScreenAwake(bool awake) { AppServices::Get().keepAwake = awake; }
const std::string& PackageIdentifier() { return AppServices::Get().packageIdentifier; }
bool IsEditor() { return AppServices::isEditor; }
double Now() { return AppServices::Get().clock.Now(); }
std::string NowText() { return AppServices::Get().clock.NowText(); }

}  // namespace App
