// Feeds arbitrary text to the static-data loader as the version list shipped with the game,
// beside the game's own tables, and loads it as a release build does. Whatever the list
// holds, the load must end by telling its listener exactly once, and a list it took must
// read back as the same JSON object.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "data/DataBase.h"
#include "data/Helper.h"
#include "data/Parser.h"
#include "runtime/resources/Resources.h"

using namespace Velmora::Statics;

namespace {

// A resource folder holding the game's shipped tables; the version list is the input.
const std::filesystem::path& Statics() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path root = MosslightFuzz::DataFolder() / "resources";
        const std::filesystem::path statics = root / "text" / "statics";
        std::filesystem::create_directories(statics);
        const std::filesystem::path shipped =
            std::filesystem::path(MOSSLIGHT_SOURCE_DIR) / "assets/Resources/text/statics";
        for (const auto& table : std::filesystem::directory_iterator(shipped)) {
            if (table.path().filename() == "versions.json") continue;
            std::filesystem::copy_file(table.path(), statics / table.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        Velmora::Runtime::Resources::SetRoots({root});
        return statics;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::ofstream(Statics() / "versions.json", std::ios::binary | std::ios::trunc) << text;

    Helper::Shutdown();
    Helper::Init(std::make_unique<Parser>());
    int told = 0;
    bool result = false;
    Helper::Load([&](bool succeeded) {
        ++told;
        result = succeeded;
    });
    MosslightFuzz::Require(told == 1);
    const std::string versions = Helper::staticVersions();
    MosslightFuzz::Require(result != versions.empty());
    if (result) {
        MosslightFuzz::Require(nlohmann::ordered_json::parse(versions) ==
                               nlohmann::ordered_json::parse(text));
    }
    Helper::Shutdown();
    DataBase::Release();
    return 0;
}
