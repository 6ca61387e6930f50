#include "SoundSwitches.h"

#include "StoreKeys.h"
#include "store/PlayerPrefs.h"

bool SoundSwitches::SoundOn() { return PlayerPrefs::GetInt(StoreKeys::SoundValue) == 0; }

bool SoundSwitches::MusicOn() { return PlayerPrefs::GetInt(StoreKeys::MusicValue) == 0; }
