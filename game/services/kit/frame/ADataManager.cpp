/*
 * Passes typed reads and writes to the engine's preferences, with GetKey composing the stored key
 * in each keyed call: "music" is kept under "music1". Bools travel as ints and the header's JSON
 * objects as strings. DeleteAll and ForceSave take no key and act on the whole store.
 */
#include "game/services/kit/frame/ADataManager.h"

#include "engine/device/PlayerPrefs.h"

namespace cafe::Pellmark {

// Changing _version or _prefix changes each composed key, so values saved earlier are no longer
// found under their names.
bool ADataManager::HasKey(const std::string& key) { return eng::PlayerPrefs::HasKey(GetKey(key)); }
void ADataManager::DeleteKey(const std::string& key) { eng::PlayerPrefs::DeleteKey(GetKey(key)); }
void ADataManager::DeleteAll() { eng::PlayerPrefs::DeleteAll(); }
void ADataManager::ForceSave() { eng::PlayerPrefs::Save(); }
int32_t ADataManager::GetInt(const std::string& key, int32_t d) { return eng::PlayerPrefs::GetInt(GetKey(key), d); }
void ADataManager::SetInt(const std::string& key, int32_t v) { eng::PlayerPrefs::SetInt(GetKey(key), v); }
// The default goes through the same 1 or 0 form, so a missing key gives it back unchanged.
bool ADataManager::GetBool(const std::string& key, bool d) { return GetInt(key, d ? 1 : 0) == 1; }
void ADataManager::SetBool(const std::string& key, bool v) { SetInt(key, v ? 1 : 0); }
float ADataManager::GetFloat(const std::string& key, float d) { return eng::PlayerPrefs::GetFloat(GetKey(key), d); }
void ADataManager::SetFloat(const std::string& key, float v) { eng::PlayerPrefs::SetFloat(GetKey(key), v); }
std::string ADataManager::GetString(const std::string& key, const std::string& d) {
    return eng::PlayerPrefs::GetString(GetKey(key), d);
}
void ADataManager::SetString(const std::string& key, const std::string& v) { eng::PlayerPrefs::SetString(GetKey(key), v); }

}  // namespace cafe::Pellmark
