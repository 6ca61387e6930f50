#pragma once
#include <functional>
#include <string>
#include <vector>

class Engine;

// The profile folder of an engine: where its store, analytics log and input settings
// live. Each engine has its own (two engines may play two profiles side by side).
// Default `$XDG_DATA_HOME/tanker` (or `~/.local/share/tanker`) when the app sets it;
// `--profile DIR` overrides it; an engine whose folder is never set plays on a new
// temporary folder, removed with the engine. Services that keep files open there
// listen for resets.
namespace Profile {

const std::string& Folder(Engine& engine);
// Sets the folder (created when missing). False when it cannot be created.
bool SetFolder(Engine& engine, const std::string& folder);
// A new empty folder under the system's temporary folder (scenarios, tests), removed
// when the folder changes again or the engine goes.
bool UseTemporaryFolder(Engine& engine);
// The default folder, from the environment.
std::string DefaultFolder();
// Files that services keep in the folder, by name; a name ending in '*' stands for
// every name that starts with the rest ("prefs.sqlite3.corrupt-*"). Declared once,
// at start-up, by each service that writes there (the same names for every engine).
void OwnFiles(std::vector<std::string> names);
// True when `name` is a file some service declared as its own.
bool Owns(const std::string& name);
// Empties the profile: removes the declared files and nothing else (the folder may be
// one the player also uses: `--profile ~`). Every listener closes its files first,
// then reopens.
void Reset(Engine& engine);
// Called before the folder is emptied (`closing`) and after (`!closing`).
void OnReset(Engine& engine, std::function<void(bool closing)> listener);
// Called whenever the folder changes, so services reopen their files there.
void OnFolderChanged(Engine& engine, std::function<void()> listener);
// As the two above for every engine, with the engine whose profile it is: declared
// once, at start-up, by code that keeps per-engine state about the folder.
void OnAnyReset(std::function<void(Engine& engine, bool closing)> listener);
void OnAnyFolderChanged(std::function<void(Engine& engine)> listener);

}  // namespace Profile
