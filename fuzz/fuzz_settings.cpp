// Feeds arbitrary text to the settings store as its file. Reading never fails; every key the
// store took must read back the same from the file the store writes after a change.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "runtime/io/SettingsStore.h"

using Velmora::Runtime::SettingsStore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    MosslightFuzz::ClearDataFolder();
    const std::string path = (MosslightFuzz::DataFolder() / "settings.json").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;

    // The keys the text names, if it is an object at all.
    std::vector<std::string> keys = {"fuzz", ""};
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_object()) {
        for (const auto& item : parsed.items()) keys.push_back(item.key());
    }

    SettingsStore store(path);
    for (const std::string& key : keys) {
        (void)store.GetInt(key, -7);
        (void)store.GetString(key, "none");
    }
    if (!store.SetInt("fuzz", static_cast<int>(size))) return 0;
    SettingsStore reread(path);
    for (const std::string& key : keys) {
        MosslightFuzz::Require(reread.HasKey(key) == store.HasKey(key));
        MosslightFuzz::Require(reread.GetInt(key, -7) == store.GetInt(key, -7));
        MosslightFuzz::Require(reread.GetString(key, "none") == store.GetString(key, "none"));
    }
    return 0;
}
