// The static-data loader: its state, the look-up of one table version, the cache, and the
// release load from the shipped files. The development download is in HelperServer.cpp.
#include "data/Helper.h"

#include <exception>
#include <string>
#include <utility>

#include "data/HelperRun.h"
#include "runtime/core/Log.h"
#include "runtime/io/Files.h"
#include "runtime/resources/Resources.h"
#include "util/ExtensionMethod.h"
#include "util/JsonRecord.h"

namespace Velmora::Statics {

namespace {

constexpr std::string_view STATICS_FOLDER = "statics";
constexpr std::string_view CACHE_FOLDER = "Static";

// Stands in for a missing parser, so a load still reads every table and reports its end.
class IgnoringParser final : public IParser {
public:
    void ParseStatic(Util::TextArg, Util::TextArg) override {}
};

}  // namespace

// The parser is shared rather than solely owned because each load takes its own reference, so
// replacing or dropping this object cannot destroy a parser that a load is still using.
Helper::Helper(std::shared_ptr<IParser> parser, HelperSettings settings)
    : _parser(std::move(parser)), _settings(std::move(settings)) {}

std::unique_ptr<Helper>& Helper::singleton() {
    static std::unique_ptr<Helper> instance;
    return instance;
}

// Outlives the load that filled it: when a later download cannot get the server's list, the one
// held here is used before the shipped list is considered.
std::optional<nlohmann::ordered_json>& Helper::staticVersionSet() {
    static std::optional<nlohmann::ordered_json> versions;
    return versions;
}

// Non-null from the moment Load registers a run until that run's Report clears it, or until
// Shutdown. IsLoading and the joining of a second Load both rest on this slot.
std::shared_ptr<Helper::Run>& Helper::RunningLoad() {
    static std::shared_ptr<Run> running;
    return running;
}

void Helper::Init(std::unique_ptr<IParser> parser, HelperSettings settings) {
    if (!parser) {
        Runtime::Log::Error("Helper.Init without a parser: tables will be read and ignored");
        parser = std::make_unique<IgnoringParser>();
    }
    // The constructor is private, so std::make_unique could not call it; reset with new works
    // because this is a member function. Any earlier loader is destroyed here.
    singleton().reset(new Helper(std::shared_ptr<IParser>(std::move(parser)), std::move(settings)));
}

bool Helper::IsInit() {
    return singleton() != nullptr;
}

bool Helper::IsLoading() {
    return RunningLoad() != nullptr;
}

void Helper::Shutdown() {
    singleton().reset();
    staticVersionSet().reset();
    // Only this reference is dropped. A download routine holds its own, and Report clears the slot
    // only if it still points to the same run, so an old load ending late cannot unregister a
    // newer one.
    RunningLoad().reset();
}

void Helper::Load(LoadingListener callback) {
    if (!singleton()) {
        Runtime::Log::Error("Helper.Load before Helper.Init: no static data loaded");
        if (callback) callback(false);
        return;
    }
    if (const std::shared_ptr<Run>& running = RunningLoad()) {
        Runtime::Log::Warning("Helper.Load while static data is loading: waiting for that load");
        // The joining caller gets the result of the running load, with the parser and settings
        // that load started with, even if Init was called in between. An empty callback may be
        // stored, as Report skips it.
        running->listeners.push_back(std::move(callback));
        return;
    }
    const Helper& helper = *singleton();
    // Parser and settings are copied into the run, so nothing after this block reads the loader
    // object, which a callback or parser may replace.
    auto run = std::make_shared<Run>();
    run->parser = helper._parser;
    run->settings = helper._settings;
    run->listeners.push_back(std::move(callback));

    if (!run->settings.isDev) {
        // Registered before any table is read, so a Load made from inside the parser joins this
        // run instead of starting a nested one. Report then clears the slot before it calls the
        // listeners.
        RunningLoad() = run;
        run->Report(LoadFromResources(*run->parser));
        return;
    }
    // Must come before StartRoutine: if the runner carried the routine to its end at once, Report
    // would already have cleared the slot, and registering afterwards would leave IsLoading true.
    RunningLoad() = run;
    if (!StartRoutine(run->settings, Co_LoadFromServer(run))) {
        Runtime::Log::Error("static data download could not be started");
        run->Report(false);
    }
}

std::string Helper::staticVersions() {
    const auto& versions = staticVersionSet();
    return versions ? versions->dump() : std::string();
}

// Compares plain ASCII ranges, so the result does not depend on the locale and bytes of non-ASCII
// letters are refused. For example "level_2" passes, while "../x" fails at its first dot.
bool Helper::IsTableName(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_') return false;
    }
    return true;
}

std::string Helper::STATIC_PATH() {
    return Runtime::Files::PersistentDataPath() + std::string(SEP) + std::string(CACHE_FOLDER) +
           std::string(SEP);
}

// The version is part of the file name, so a new version never matches an older copy: table
// "levels" at version 3 is sought as levels_3.txt, and raising the list to 4 makes the lookup miss
// it.
std::string Helper::CachePath(std::string_view fileName, int version) {
    return STATIC_PATH() + std::string(fileName) + "_" + std::to_string(version) + ".txt";
}

std::string Helper::ResourcePath(std::string_view fileName, int version) {
    return "text" + std::string(SEP) + std::string(STATICS_FOLDER) + std::string(SEP) +
           std::string(fileName) + "_" + std::to_string(version);
}

bool Helper::LoadData(std::string_view fileName, int version, std::string& text) {
    return FindLocal(fileName, version, text) != LocalCopy::None;
}

Helper::LocalCopy Helper::FindLocal(std::string_view fileName, int version, std::string& text) {
    if (!IsTableName(fileName)) {
        LogRefusedName(fileName);
        return LocalCopy::None;
    }
    const std::string cached = CachePath(fileName, version);
    if (Runtime::Files::FileExists(cached)) {
        const Runtime::FileResult read = Runtime::Files::ReadAllText(cached, text);
        if (!read) {
            Runtime::Log::Warning("static cache unreadable: " + read.Error());
            return LocalCopy::None;
        }
        return LocalCopy::Cached;
    }
    return FindShipped(fileName, version, text) ? LocalCopy::Shipped : LocalCopy::None;
}

// On failure the caller's text is left as it was, so it may be read only after a true result.
bool Helper::FindShipped(std::string_view fileName, int version, std::string& text) {
    // A version with no shipped file is normal in a development build (it is downloaded
    // next), so its absence is not worth a log line.
    const std::string resource = ResourcePath(fileName, version);
    if (!Runtime::Resources::FindFile(resource, {".json", ".txt"})) return false;
    std::optional<std::string> shipped = Runtime::Resources::LoadText(resource);
    if (!shipped) return false;
    text = std::move(*shipped);
    return true;
}

bool Helper::SaveToLocal(std::string_view fileName, int version, std::string_view text) {
    if (!IsTableName(fileName)) {
        LogRefusedName(fileName);
        return false;
    }
    const std::string folder = STATIC_PATH();
    // The folder has to exist before the write below, and a failure here ends the save without
    // trying the file.
    if (const Runtime::FileResult made = Runtime::Files::CreateDirectory(folder); !made) {
        Runtime::Log::Error("static cache folder not made: " + made.Error());
        return false;
    }
    if (const Runtime::FileResult written =
            Runtime::Files::WriteAllText(CachePath(fileName, version), text);
        !written) {
        Runtime::Log::Error("static cache not written: " + written.Error());
        return false;
    }
    return true;
}

void Helper::LogRefusedName(std::string_view name) {
    Runtime::Log::Error("static table name refused: \"" +
                        Util::ExtensionMethod::UTF8(Util::ExtensionMethod::Short(name, 40)) + "\"");
}

int Helper::VersionOf(const nlohmann::ordered_json& value) {
    return Util::ExtensionMethod::IntValue(Util::JsonValueText(value));
}

std::optional<nlohmann::ordered_json> Helper::ReadShippedVersions() {
    const std::string resource = "text" + std::string(SEP) + std::string(STATICS_FOLDER) +
                                 std::string(SEP) + std::string(VERSION);
    const std::optional<std::string> text = Runtime::Resources::LoadText(resource);
    if (!text) {
        Runtime::Log::Error("shipped static version list missing: " + resource);
        return std::nullopt;
    }
    // With exceptions turned off, malformed text yields a discarded value, which is not an object,
    // so the one check below covers both bad JSON and a list of the wrong shape. The ordered type
    // keeps the tables in the order the file names them.
    nlohmann::ordered_json versions = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!versions.is_object()) {
        Runtime::Log::Error("shipped static version list is not a JSON object: " + resource);
        return std::nullopt;
    }
    return versions;
}

void Helper::ParseTable(IParser& parser, const std::string& table, const std::string& text) {
    // A parser is game code; whatever it throws must not end start-up half-way.
    try {
        // An exception caught here is logged and goes no further, so ParseLocal still returns true
        // and no other version of the table is tried.
        parser.ParseStatic(table, text);
    } catch (const std::exception& error) {
        Runtime::Log::Error("static table " + table + " not parsed: " + error.what());
    }
}

bool Helper::ParseLocal(IParser& parser, const std::string& table, int version) {
    std::string text;
    LocalCopy found = FindLocal(table, version, text);
    if (found == LocalCopy::Cached) {
        // A cached copy that is no table would be used on every start for good: it counts as
        // not found, and is kept aside for a bug report.
        if (const std::string why = parser.CheckStatic(table, text); !why.empty()) {
            const std::string cached = CachePath(table, version);
            std::string movedTo;
            const Runtime::FileResult moved = Runtime::Files::MoveAside(cached, movedTo);
            Runtime::Log::Warning("static cache " + cached + " not used (" + why + "); " +
                                  (moved ? "kept as " + movedTo : "not moved: " + moved.Error()));
            // After a refusal the text still holds the rejected copy. It is either overwritten by
            // the shipped one or, with None, never reaches the parser.
            found = FindShipped(table, version, text) ? LocalCopy::Shipped : LocalCopy::None;
        }
    }
    if (found == LocalCopy::None) return false;
    ParseTable(parser, table, text);
    return true;
}

bool Helper::LoadFromResources(IParser& parser) {
    std::optional<nlohmann::ordered_json> versions = ReadShippedVersions();
    if (!versions) return false;
    // Stored before the tables are parsed, so staticVersions() already answers during parsing. The
    // loop walks the local copy, which stays valid if the held list is replaced or reset
    // meanwhile.
    staticVersionSet() = *versions;
    for (const auto& [table, value] : versions->items()) {
        // A table found nowhere is skipped: its readers get default records.
        ParseLocal(parser, table, VersionOf(value));
    }
    // True means that the version list was read, not that each table was found: a list of five
    // names with two missing still succeeds.
    return true;
}

}  // namespace Velmora::Statics
