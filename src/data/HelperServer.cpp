// The development build's static-data download: the server's version list, then every table
// version with no local copy, each cached for later runs. One step per frame while a
// download is under way; a table found locally is parsed without waiting for a frame.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "data/Helper.h"
#include "data/HelperRun.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/io/Files.h"
#include "runtime/io/WebClient.h"
#include "runtime/io/WebRequest.h"
#include "util/ExtensionMethod.h"
#include "util/NumberText.h"

namespace Velmora::Statics {

namespace {

// Hosts the download when the game gave the loader no routine runner of its own.
class StaticDataHost final : public Runtime::Cloneable<StaticDataHost, Runtime::Behaviour> {};

constexpr std::string_view HOST_NAME = "Velmora.Statics.Helper";

// Time left of the download's budget, by the game's real time.
class Budget {
public:
    explicit Budget(double seconds) : _deadline(Runtime::Time::RealtimeSinceStartup() + seconds) {}
    [[nodiscard]] double Left() const { return _deadline - Runtime::Time::RealtimeSinceStartup(); }
    [[nodiscard]] bool IsSpent() const { return Left() <= MIN_REQUEST_SECONDS; }

    // Too little time for a request to be worth sending.
    static constexpr double MIN_REQUEST_SECONDS = 0.05;

private:
    double _deadline;
};

// Sent, or null when the budget is spent.
std::shared_ptr<Runtime::WebRequest> Download(const std::string& url,
                                              const HelperSettings& settings,
                                              const Budget& budget) {
    if (budget.IsSpent()) return nullptr;
    auto request = Runtime::WebRequest::Get(url);
    request->SetConnectTimeout(std::min(settings.connectTimeoutSeconds, budget.Left()));
    request->SetTimeout(std::min(settings.timeoutSeconds, budget.Left()));
    request->SetMaxResponseBytes(settings.maxDownloadBytes);
    // The server's files are ours: a redirect elsewhere is not followed.
    request->SetSameHostRedirects(true);
    request->Send();
    return request;
}

// Waits for a download until it is done or the budget is spent; an unfinished one is
// stopped. Null (nothing sent) passes at once.
Runtime::Routine Co_AwaitDownload(std::shared_ptr<Runtime::WebRequest> request,
                                  const Budget& budget) {
    if (!request) co_return;
    // Awaiters are named: GCC 12 destroys a temporary in a co_await operand twice, which
    // drops a captured shared_ptr once too often.
    Runtime::WaitUntil done([request, &budget] { return request->IsDone() || budget.IsSpent(); });
    co_await done;
    if (!request->IsDone()) request->Abort();
}

// Why a finished download cannot be used; empty when it can. An error page, an empty answer
// or a half-sent file cached under a version would be read back on every later run, so only
// a whole JSON text of the expected shape is accepted.
std::string RefusalOf(const Runtime::WebRequest& request, bool versionList) {
    if (!request.IsDone()) return "out of time";
    if (!request.IsSuccess()) {
        std::string why = Runtime::ToString(request.Result());
        if (request.ResponseCode() != 0)
            why.append(" ").append(std::to_string(request.ResponseCode()));
        if (!request.Error().empty()) why.append(": ").append(request.Error());
        return why;
    }
    if (request.Text().empty()) return "empty answer";
    if (versionList && !nlohmann::json::parse(request.Text(), nullptr, false).is_object())
        return "not a JSON object";
    return {};
}

// The server address as the build gives it, without trailing '/', so that "/versions.json"
// is appended to a clean base.
std::string BaseUrl(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

}  // namespace

bool Helper::StartRoutine(const HelperSettings& settings, Runtime::Routine routine) {
    if (settings.runRoutine) return settings.runRoutine(std::move(routine));
    Runtime::World* world = Runtime::World::Current();
    if (world == nullptr) {
        Runtime::Log::Error("no running world for the static data download");
        return false;
    }
    StaticDataHost* host = world->FindObjectOfType<StaticDataHost>();
    if (host == nullptr) {
        Runtime::GameObject* object = world->CreateObject(std::string(HOST_NAME));
        Runtime::DontDestroyOnLoad(object);
        host = object->AddComponent<StaticDataHost>();
    }
    return static_cast<bool>(host->StartCoroutine(std::move(routine)));
}

Runtime::Routine Helper::Co_LoadFromServer(std::shared_ptr<Run> run) {
    const std::string url = BaseUrl(run->settings.serverUrl);
    const std::string sep(SEP);
    const Budget budget(run->settings.budgetSeconds);
    bool toldOutOfTime = false;
    auto refusalOf = [&](const std::shared_ptr<Runtime::WebRequest>& request, bool versionList) {
        // A download stopped because the budget ran out reads as Cancelled.
        const bool stopped = request && request->Result() == Runtime::WebResult::Cancelled;
        if (request && request->IsDone() && !(stopped && budget.IsSpent()))
            return RefusalOf(*request, versionList);
        if (!toldOutOfTime) {
            toldOutOfTime = true;
            Runtime::Log::Warning("static data download out of time after " +
                                  Util::NumberText::Format(run->settings.budgetSeconds) +
                                  " s: starting with the tables at hand");
        }
        return std::string("out of time");
    };

    auto listRequest =
        Download(url + sep + std::string(VERSION) + std::string(POST_FIX), run->settings, budget);
    Runtime::Routine listWait = Co_AwaitDownload(listRequest, budget);
    co_await listWait;
    const std::string listRefusal = refusalOf(listRequest, true);
    if (listRefusal.empty()) {
        staticVersionSet() = nlohmann::ordered_json::parse(listRequest->Text());
        const std::string path =
            Runtime::Files::PersistentDataPath() + sep + std::string(VERSION) + ".txt";
        if (const Runtime::FileResult written =
                Runtime::Files::WriteAllText(path, listRequest->Text());
            written) {
            Runtime::Log::Info("path " + path);
        } else {
            Runtime::Log::Warning("server version list not copied: " + written.Error());
        }
    } else {
        Runtime::Log::Warning(
            "static version list not downloaded (" + listRefusal + "), " +
            (staticVersionSet() ? "keeping the list already read" : "using the shipped list"));
    }

    // Read only when a download fails, so a build without shipped tables stays quiet.
    bool shippedRead = false;
    std::optional<nlohmann::ordered_json> shipped;
    auto shippedVersions = [&]() -> const std::optional<nlohmann::ordered_json>& {
        if (!shippedRead) {
            shipped = ReadShippedVersions();
            shippedRead = true;
        }
        return shipped;
    };

    if (!staticVersionSet()) staticVersionSet() = shippedVersions();
    if (!staticVersionSet()) {
        run->Report(false);
        co_return;
    }

    // A copy: a listener or a later Init may replace the held list while we wait.
    const nlohmann::ordered_json versions = *staticVersionSet();
    IParser& parser = *run->parser;
    for (auto member = versions.begin(); member != versions.end(); ++member) {
        const std::string table = member.key();
        if (!IsTableName(table)) {
            LogRefusedName(table);
            continue;
        }
        const int version = VersionOf(member.value());
        if (ParseLocal(parser, table, version)) continue;

        auto request = Download(url + sep + Runtime::WebClient::Escape(table) + sep +
                                    std::string(DATA) + std::string(POST_FIX),
                                run->settings, budget);
        Runtime::Routine tableWait = Co_AwaitDownload(request, budget);
        co_await tableWait;
        std::string refusal = refusalOf(request, false);
        if (refusal.empty()) {
            refusal = parser.CheckStatic(table, request->Text());
            if (refusal.empty()) {
                ParseTable(parser, table, request->Text());
                SaveToLocal(table, version, request->Text());
                continue;
            }
            refusal = "not a usable table: " + refusal;
        }
        if (refusal != "out of time") {
            Runtime::Log::Warning("static table " + table + " version " + std::to_string(version) +
                                  " not downloaded (" + refusal + ")");
        }
        // The version the game shipped with keeps the game playable until the server is back.
        const std::optional<nlohmann::ordered_json>& fallback = shippedVersions();
        if (!fallback) continue;
        const auto found = fallback->find(table);
        if (found == fallback->end()) continue;
        const int shippedVersion = VersionOf(*found);
        if (shippedVersion != version && ParseLocal(parser, table, shippedVersion)) {
            Runtime::Log::Info("static table " + table + ": using version " +
                               std::to_string(shippedVersion));
        }
    }
    run->Report(true);
}

}  // namespace Velmora::Statics
