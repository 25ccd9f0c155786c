// The game's settings store as a static facade over one SettingsStore in the persistent
// folder (file "settings.json"). Reads follow the folder: when MOSSLIGHT_DATA_DIR
// changes (each test has its own), the store is read afresh from the new folder.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "runtime/io/FileResult.h"
#include "runtime/io/SettingsStore.h"

namespace Velmora::Runtime {

class Settings {
public:
    static constexpr const char* FILE_NAME = "settings.json";

    [[nodiscard]] static int GetInt(const std::string& key, int defaultValue = 0);
    [[nodiscard]] static std::string GetString(const std::string& key,
                                               const std::string& defaultValue = {});
    [[nodiscard]] static bool HasKey(const std::string& key);
    static bool SetInt(const std::string& key, int value);
    static bool SetString(const std::string& key, std::string_view value);
    static bool DeleteKey(const std::string& key);
    static bool DeleteAll();
    static FileResult Save();

    // The store behind the facade, bound to the current persistent folder. Use it at
    // once: the next call may replace it when the folder has changed.
    [[nodiscard]] static SettingsStore& Store();
};

}  // namespace Velmora::Runtime
