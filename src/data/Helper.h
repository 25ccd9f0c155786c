// The static-data loader: before the title is shown, every table named in the version list
// (levels, tunable values) is found by version and handed to the game's parser. A release
// build reads the tables that ship with the game, preferring a copy of the same version
// cached in the persistent folder; a development build asks the download server for the
// version list and fetches every table version it has no copy of, caching it for later runs.
//
// A download that fails, times out, or brings back something that is not a usable table is
// neither parsed nor cached, and a cached copy that is not one is moved aside; the table's
// shipped version is used instead. The whole download has one time budget, after which
// start-up goes on with what it has, so start-up always ends, and soon.
// Table names come from a file on a server, so only names of letters, digits and '_' are
// used: anything else could reach outside the cache folder or change the download address.
//
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/HelperSettings.h"
#include "data/IParser.h"
#include "runtime/core/Routine.h"

namespace Velmora::Statics {

class Helper {
public:
    // Called once per load, true when the tables were read.
    using LoadingListener = std::function<void(bool)>;

    static constexpr std::string_view POST_FIX = ".json";
    static constexpr std::string_view VERSION = "versions";
    static constexpr std::string_view DATA = "data";
    static constexpr std::string_view SEP = "/";

    // Creates the loader with the game's parser; must come before Load. A second Init
    // replaces the parser and settings (a load already under way keeps its own).
    static void Init(std::unique_ptr<IParser> parser, HelperSettings settings = {});
    [[nodiscard]] static bool IsInit();

    // Release build: reads the shipped tables now and calls `callback` before returning.
    // Development build: starts the download routine and returns; `callback` runs on a later
    // frame. A Load while one is under way waits for that one. Without Init, or when the
    // routine cannot be started, `callback(false)` runs at once. `callback` may be empty.
    static void Load(LoadingListener callback);
    [[nodiscard]] static bool IsLoading();

    // The version list last read, as JSON text; empty before any load has read one.
    [[nodiscard]] static std::string staticVersions();

    // The text of one table version: the cached copy when there is one (an unreadable copy
    // counts as not found), else the shipped resource. False when found nowhere or when the
    // name is not a table name.
    static bool LoadData(std::string_view fileName, int version, std::string& text);
    // Writes the cache file of that table version (creating the cache folder), replacing an
    // earlier one atomically. False, after a log line, when it could not be written.
    static bool SaveToLocal(std::string_view fileName, int version, std::string_view text);

    // The cache folder: persistent folder + "/Static/".
    [[nodiscard]] static std::string STATIC_PATH();
    // FOLDER/Static/TABLE_VERSION.txt
    [[nodiscard]] static std::string CachePath(std::string_view fileName, int version);
    // text/statics/TABLE_VERSION
    [[nodiscard]] static std::string ResourcePath(std::string_view fileName, int version);
    // Letters, digits and '_' only, at least one.
    [[nodiscard]] static bool IsTableName(std::string_view name);

    // Forgets the loader, its parser and the version list (tests; a clean restart). A load
    // under way keeps running on what it was given and still reports to its listeners.
    static void Shutdown();

private:
    struct Run;

    Helper(std::shared_ptr<IParser> parser, HelperSettings settings);

    static std::unique_ptr<Helper>& singleton();
    static std::optional<nlohmann::ordered_json>& staticVersionSet();
    static std::shared_ptr<Run>& RunningLoad();

    // Release load; false when the shipped version list is missing or not a JSON object.
    static bool LoadFromResources(IParser& parser);
    // The shipped version list, or none (with a log line) when missing or not an object.
    static std::optional<nlohmann::ordered_json> ReadShippedVersions();
    enum class LocalCopy { None, Cached, Shipped };
    // LoadData, telling where the text came from.
    static LocalCopy FindLocal(std::string_view fileName, int version, std::string& text);
    static bool FindShipped(std::string_view fileName, int version, std::string& text);
    // The table version's local text (cache or shipped) handed to the parser; false when
    // there is none or the name is refused. A cached copy the parser refuses is moved aside
    // and counts as not found.
    static bool ParseLocal(IParser& parser, const std::string& table, int version);
    static void ParseTable(IParser& parser, const std::string& table, const std::string& text);
    static int VersionOf(const nlohmann::ordered_json& value);
    // An error line naming a refused table name, cut short and with control characters
    // escaped, so a hostile name cannot forge log lines.
    static void LogRefusedName(std::string_view name);

    static Runtime::Routine Co_LoadFromServer(std::shared_ptr<Run> run);
    static bool StartRoutine(const HelperSettings& settings, Runtime::Routine routine);

    std::shared_ptr<IParser> _parser;
    HelperSettings _settings;
};

}  // namespace Velmora::Statics
