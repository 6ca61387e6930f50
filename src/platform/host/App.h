#pragma once
#include <string>

class Engine;

// The app services of an engine, for game code (forwarding to AppServices::Get(engine)).
namespace App {

void OpenURL(Engine& engine, const std::string& address);
void Quit(Engine& engine);
void SetKeepScreenAwake(Engine& engine, bool awake);
const std::string& PackageIdentifier(Engine& engine);
bool IsEditor();
// The local clock: local seconds since 1970 (LocalClock) and its date-time text.
double Now(Engine& engine);
std::string NowText(Engine& engine);

}  // namespace App
