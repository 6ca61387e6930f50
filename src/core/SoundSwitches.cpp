/*
 * Reads the store on every call, so a changed switch shows at the next question.
 */
#include "SoundSwitches.h"

#include "StoreKeys.h"
#include "store/PlayerPrefs.h"

bool SoundSwitches::SoundOn(Engine& engine) { return PlayerPrefs::GetInt(engine, StoreKeys::SoundValue) == 0; }

bool SoundSwitches::MusicOn(Engine& engine) { return PlayerPrefs::GetInt(engine, StoreKeys::MusicValue) == 0; }
