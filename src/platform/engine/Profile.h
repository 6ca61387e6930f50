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
// The default folder, from the environment; with neither XDG_DATA_HOME nor HOME set,
// "tanker-profile" in the current folder (the developer log says where).
std::string DefaultFolder();
// Files that services keep in the folder, by name; a name ending in '*' stands for
// every name that starts with the rest ("prefs.sqlite3.corrupt-*"). Declared once,
// at start-up, by each service that writes there (the same names for every engine).
void OwnFiles(std::vector<std::string> names);
// True when `name` is a file some service declared as its own.
bool Owns(const std::string& name);
// Empties the profile: removes the declared files and nothing else (the folder may be
// one the player also uses: `--profile ~`). Every listener closes its files first,
// then reopens. A read-only profile keeps its files: only what the run holds of them
// (the store's copy in memory) is emptied.
void Reset(Engine& engine);
// Called before the folder is emptied (`closing`) and after (`!closing`).
void OnReset(Engine& engine, std::function<void(bool closing)> listener);
// Called whenever the folder changes, so services reopen their files there.
void OnFolderChanged(Engine& engine, std::function<void()> listener);
// As the two above for every engine, with the engine whose profile it is: declared
// once, at start-up, by code that keeps per-engine state about the folder.
void OnAnyReset(std::function<void(Engine& engine, bool closing)> listener);
void OnAnyFolderChanged(std::function<void(Engine& engine)> listener);

// One running game at a time holds a folder: `Lock` takes "tanker.lock" there (an
// advisory lock the system drops when the process ends) and writes this process's id
// in it. False only when another process has it, with `holder` naming it ("process
// 4711"); a folder where no lock file can be made (read-only) counts as locked, as no
// copy can write there. Released when the folder changes.
bool Lock(Engine& engine, std::string& holder);

// Whether the game may write its files in the folder. Read-only when another copy
// holds it or its store cannot be written: the game then shows what is stored and
// keeps nothing new; `ReadOnlyReason` says why. A new folder starts writable.
bool Writable(Engine& engine);
const std::string& ReadOnlyReason(Engine& engine);
void SetReadOnly(Engine& engine, const std::string& reason);

}  // namespace Profile
