// The settings facade: one store, re-bound when the persistent folder changes.
#include "runtime/io/Settings.h"

#include <memory>

#include "runtime/io/Files.h"

namespace Velmora::Runtime {

SettingsStore& Settings::Store() {
    static std::unique_ptr<SettingsStore> store;
    const std::string path = Files::PersistentDataPath() + "/" + FILE_NAME;
    // Every change was written through (or its failure logged), so the old store can go.
    if (!store || store->FilePath() != path) store = std::make_unique<SettingsStore>(path);
    return *store;
}

int Settings::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
bool Settings::HasKey(const std::string& key) {
    return Store().HasKey(key);
}
bool Settings::SetInt(const std::string& key, int value) {
    return Store().SetInt(key, value);
}
bool Settings::SetString(const std::string& key, std::string_view value) {
    return Store().SetString(key, value);
}
bool Settings::DeleteKey(const std::string& key) {
    return Store().DeleteKey(key);
}
bool Settings::DeleteAll() {
    return Store().DeleteAll();
}
FileResult Settings::Save() {
    return Store().Save();
}

}  // namespace Velmora::Runtime
