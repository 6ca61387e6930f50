#pragma once
#include <functional>
#include <string>
#include <vector>

// The profile folder: where the store, the analytics log and the input settings
// live. Default `$XDG_DATA_HOME/tanker` (or `~/.local/share/tanker`); `--profile DIR`
// overrides it. Services that keep files open there listen for resets.
namespace Profile {

const std::string& Folder();
// Sets the folder (created when missing). False when it cannot be created.
bool SetFolder(const std::string& folder);
// A new empty folder under the system's temporary folder (scenarios, tests).
bool UseTemporaryFolder();
// The default folder, from the environment.
std::string DefaultFolder();
// Empties the folder: every listener closes its files first, then reopens.
void Reset();
// Called before the folder is emptied (`closing`) and after (`!closing`).
void OnReset(std::function<void(bool closing)> listener);
// Called whenever the folder changes, so services reopen their files there.
void OnFolderChanged(std::function<void()> listener);

}  // namespace Profile
