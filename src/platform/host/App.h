#pragma once
#include <string>

// The app services of the current engine, for game code (forwarding to AppServices::Get()).
namespace App {

void OpenURL(const std::string& address);
void Quit();
void SetKeepScreenAwake(bool awake);
const std::string& PackageIdentifier();
bool IsEditor();
// The local clock: local seconds since 1970 (LocalClock) and its date-time text.
double Now();
std::string NowText();

}  // namespace App
