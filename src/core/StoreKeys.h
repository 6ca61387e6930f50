#pragma once

// Every key the game keeps in the persistent store (PlayerPrefs), with what it holds.
// Integers unless marked; a key never written reads as the reader's default
// (0, or the empty string).
namespace StoreKeys {

// The player's gold balance.
inline constexpr const char* Gold = "Gold";
// 0-based index of the highest unlocked mission (missions 0 to it can be played).
inline constexpr const char* UnlockedMissions = "UnlockedMissions";
// Index of the selected truck model (and of the matching driver character).
inline constexpr const char* PlayerData = "PlayerData";
// First-run and rating stage: 0 fresh install; 1 truck lock record made; 2 the driving
// controls screen was shown before the first mission; 3 the player opened the rate page.
inline constexpr const char* UserAccount = "UserAccount";
// String: the truck lock record as XML text (`SaveData.PlayerPrefKey`).
inline constexpr const char* SaveSelectorData = "SaveSelectorData";
// 0 sound effects on, 1 off.
inline constexpr const char* SoundValue = "SoundValue";
// 0 music on, 1 off.
inline constexpr const char* MusicValue = "MusicValue";
// 1 once the driving controls screen has been opened (its "Next" button is hidden then).
inline constexpr const char* JustOneTime = "JustOneTime";
// 1 once the daily reward panel was shown by itself at the first start of the menu.
inline constexpr const char* DailyReward = "DailyReward";
// An analytics event parameter; nothing writes it, so it reads 0.
inline constexpr const char* Level = "Level";
// The daily reward's saved state: the date text (string) and the current item.
inline constexpr const char* FutureDate = "FutureDate";
inline constexpr const char* CurrentItem = "CurrentItem";
// 1 once a player has been shown the first-time hints on walking and driving.
inline constexpr const char* FirstDriveHints = "FirstDriveHints";
// The consent screen's state.
inline constexpr const char* TermsShown = "TermsShown";
inline constexpr const char* userConsent = "userConsent";

}  // namespace StoreKeys
