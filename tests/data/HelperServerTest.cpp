// The static-data loader in a development build, against a real HTTP server on 127.0.0.1:
// downloads by version, the cache, and every way a download can go wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HelperFixture.h"
#include "data/Helper.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/GameObject.h"
#include "runtime/io/Files.h"
#include "support/LocalHttpServer.h"

namespace DataTests {
namespace {

using Mosslight::Testing::LocalHttpServer;
using Velmora::Runtime::LogType;
using Velmora::Statics::Helper;
using Velmora::Statics::HelperSettings;

// The two Level texts differ in map_file_name alone, so comparing the parsed text tells which
// version was used. The first record is the header, and the rows with data start at index 1.
const char* LEVEL_1 = R"([{"id":0},{"id":1,"map_file_name":"one"}])";
const char* LEVEL_3 = R"([{"id":0},{"id":1,"map_file_name":"three"}])";
const char* CONFIG_1 = R"([{"key":""},{"key":"SUCCESS_COIN","value":"5"}])";
// Level goes up to 3 while RemoteConfig stays at the shipped 1. A good load therefore needs one
// table download, and a load that falls back shows LEVEL_1.
const char* SERVER_LIST = R"({"Level":3,"RemoteConfig":1})";

// Ships version 1 of both tables, so a test whose download fails still has something to load. A
// test sets up routes on a server, calls LoadFrom, and compares the request paths, the parsed
// tables and the cache folder. The loader asks for versions.json first, then for the data.json of
// a listed version found neither in the cache nor among the shipped tables.
class HelperServerTest : public HelperTest {
protected:
    HelperServerTest() {
        resources.Shipped("versions", R"({"Level":1,"RemoteConfig":1})");
        resources.Shipped("Level_1", LEVEL_1);
        resources.Shipped("RemoteConfig_1", CONFIG_1);
    }

    HelperSettings Dev(const LocalHttpServer& at, std::string path = {}) const {
        HelperSettings settings;
        settings.isDev = true;
        settings.serverUrl = at.Url(path);
        settings.connectTimeoutSeconds = 0.5;
        // A case whose server stays silent waits this long in real time, so a larger value slows
        // the tests that loop over bad answers.
        settings.timeoutSeconds = 0.5;
        // Frames run faster than real time here: only the time-outs above end a download.
        settings.budgetSeconds = 3600.0;
        return settings;
    }

    // Loads once and runs frames until the listener was told; the requests the server saw.
    std::vector<std::string> LoadFrom(const LocalHttpServer& at, HelperSettings settings) {
        // Shutdown makes the loader forget the version list it holds. A second LoadFrom in one
        // test can then build only on what the first left on disk.
        Helper::Shutdown();
        Init(std::move(settings));
        reports.values.clear();
        parsed.clear();
        // A server may serve several loads in one test. If the first made two requests, before is
        // 2 and the second call returns the paths from index 2 on.
        const std::size_t before = at.RequestCount();
        Helper::Load(reports.Listener());
        EXPECT_TRUE(reports.values.empty()) << "a development load reports on a later frame";
        // ASSERT_TRUE needs a function that returns void, so a load that does not report is noted
        // as a failure here and the paths seen so far are still returned.
        EXPECT_TRUE(TickUntil([this] { return !reports.values.empty(); }));
        std::vector<std::string> paths;
        const auto requests = at.Requests();
        for (std::size_t i = before; i < requests.size(); ++i) paths.push_back(requests[i].path);
        return paths;
    }

    LocalHttpServer server;
};

// Level 3 is neither shipped nor cached, so the first load fetches it and writes Level_3.txt. The
// second load fetches the version list again but finds the table in that file.
TEST_F(HelperServerTest, DownloadsANewVersionOnceAndReadsItFromTheCacheAfterwards) {
    server.Respond("GET", "/versions.json", 200, SERVER_LIST, "application/json");
    server.Respond("GET", "/Level/data.json", 200, LEVEL_3, "application/json");

    const auto first = LoadFrom(server, Dev(server));

    EXPECT_EQ(reports.values, std::vector<bool>{true});
    EXPECT_EQ(first, (std::vector<std::string>{"/versions.json", "/Level/data.json"}));
    EXPECT_EQ(parsed, (std::vector<ParsedTable>{{"Level", LEVEL_3}, {"RemoteConfig", CONFIG_1}}));
    EXPECT_EQ(Cached("Level_3"), LEVEL_3);
    EXPECT_FALSE(IsCached("RemoteConfig_1"));  // shipped, so never downloaded
    // The list is stored as the text the server sent, and staticVersions gives back that same
    // text.
    EXPECT_EQ(ReadFile(data.File("versions.txt")), SERVER_LIST);
    EXPECT_TRUE(Logged(LogType::Log, "path " + data.File("versions.txt")));
    EXPECT_EQ(Helper::staticVersions(), SERVER_LIST);

    // The same server is used again, so a repeated table download would show up as a second path.
    const auto second = LoadFrom(server, Dev(server));

    EXPECT_EQ(reports.values, std::vector<bool>{true});
    EXPECT_EQ(second, std::vector<std::string>{"/versions.json"});
    EXPECT_EQ(parsed, (std::vector<ParsedTable>{{"Level", LEVEL_3}, {"RemoteConfig", CONFIG_1}}));
}

// A file that cannot be read counts as missing. The loader has to go on to the download, and its
// save has to succeed although something already stands at that path.
TEST_F(HelperServerTest, AnUnreadableCacheIsDownloadedAgainAndReplaced) {
    server.Respond("GET", "/versions.json", 200, SERVER_LIST, "application/json");
    server.Respond("GET", "/Level/data.json", 200, LEVEL_3, "application/json");
    WriteUnreadable(std::filesystem::path(data.Path()) / "Static" / "Level_3.txt");

    const auto paths = LoadFrom(server, Dev(server));

    EXPECT_EQ(reports.values, std::vector<bool>{true});
    EXPECT_EQ(paths, (std::vector<std::string>{"/versions.json", "/Level/data.json"}));
    EXPECT_EQ(parsed, (std::vector<ParsedTable>{{"Level", LEVEL_3}, {"RemoteConfig", CONFIG_1}}));
    EXPECT_EQ(Cached("Level_3"), LEVEL_3);
    EXPECT_TRUE(Logged(LogType::Warning, "static cache unreadable"));
}

TEST_F(HelperServerTest, TheListenerIsToldExactlyOnce) {
    server.Respond("GET", "/versions.json", 200, SERVER_LIST);
    server.Respond("GET", "/Level/data.json", 200, LEVEL_3);

    LoadFrom(server, Dev(server));
    // Thirty more frames give a second report time to arrive; without them the check below would
    // see just the moment of the first one.
    world.Tick(30);

    EXPECT_EQ(reports.values, std::vector<bool>{true});
    EXPECT_FALSE(Helper::IsLoading());
}

// A name for the failure trace and a function that sets up the routes on a fresh server. The
// version list test further down uses it too, with functions that answer /versions.json.
struct BadTable {
    const char* what;
    std::function<void(LocalHttpServer&)> serve;
};

// The version list is good in each case and just the table answer is bad. The loader has to refuse
// the body, leave the cache alone and go back from the listed version 3 to the shipped version 1.
TEST_F(HelperServerTest, ABadDownloadIsNeitherParsedNorCachedAndTheShippedVersionIsUsed) {
    // This server offers a good Level 3, so a followed redirect would succeed and show both as
    // LEVEL_3 in parsed and as a request counted here. It is declared before the cases because one
    // of them holds a reference to it.
    LocalHttpServer elsewhere;
    elsewhere.Respond("GET", "/Level/data.json", 200, LEVEL_3);
    auto answer = [](int status, std::string body) {
        // Status and body are captured by value, since the returned function runs long after the
        // arguments of answer are gone.
        return [status, body](LocalHttpServer& at) {
            at.Respond("GET", "/Level/data.json", status, body);
        };
    };
    // Some answers are good but for one thing. The 404 carries a valid table, so the status has to
    // decide; the huge table is well formed with a name of 2 << 20 = 2097152 characters, so its
    // size has to decide.
    const std::vector<BadTable> cases = {
        {"404", answer(404, LEVEL_3)},
        {"500", answer(500, "[\"server error\"]")},
        {"garbage", answer(200, "<html>oops</html>")},
        {"empty", answer(200, "")},
        {"an object", answer(200, R"({"error":"no table"})")},
        {"cut short", answer(200, R"([{"id":0},{"id":1,"map_f)")},
        {"no answer", [](LocalHttpServer& at) { at.NeverAnswer("GET", "/Level/data.json"); }},
        {"an empty array", answer(200, "[]")},
        {"a header only", answer(200, R"([{"id":"int"}])")},
        {"records without an id", answer(200, R"([{"id":0},{"map_file_name":"three"}])")},
        {"a list where a text goes", answer(200, R"([{"id":0},{"id":1,"map_file_name":[3]}])")},
        {"a word where a number goes", answer(200, R"([{"id":0},{"id":1,"type_count":"4"},)"
                                                   R"({"id":2,"type_count":"four"}])")},
        // Compressed on the wire (the client asks for it) to a few kilobytes.
        {"a table far beyond any real one", answer(200, R"([{"id":0},{"id":1,"map_file_name":")" +
                                                            std::string(2 << 20, 'a') + R"("}])")},
        {"a redirect to another host",
         [&elsewhere](LocalHttpServer& at) {
             at.Handle("GET", "/Level/data.json",
                       [&elsewhere](const httplib::Request&, httplib::Response& response) {
                           response.set_redirect(elsewhere.Url("/Level/data.json"));
                       });
         }},
    };
    for (const BadTable& bad : cases) {
        SCOPED_TRACE(bad.what);
        // A new server per case keeps the routes apart. The cache folder is shared by the cases,
        // though, so a bad body stored by one would spare the next its download and change the
        // paths.
        LocalHttpServer own;
        own.Respond("GET", "/versions.json", 200, SERVER_LIST);
        bad.serve(own);

        const auto paths = LoadFrom(own, Dev(own));

        EXPECT_EQ(reports.values, std::vector<bool>{true});
        // One request for the table in each case: a refused download is not tried again within the
        // same load.
        EXPECT_EQ(paths, (std::vector<std::string>{"/versions.json", "/Level/data.json"}));
        EXPECT_EQ(parsed,
                  (std::vector<ParsedTable>{{"Level", LEVEL_1}, {"RemoteConfig", CONFIG_1}}));
        EXPECT_FALSE(IsCached("Level_3"));
    }
    // The lines checked from here on come from different cases, so they are looked for once the
    // loop has run them all.
    EXPECT_TRUE(Logged(LogType::Warning, "static table Level version 3 not downloaded (TimedOut"));
    EXPECT_TRUE(
        Logged(LogType::Warning, "static table Level version 3 not downloaded (HttpError 404"));
    EXPECT_TRUE(Logged(LogType::Log, "static table Level: using version 1"));
    // Records are counted from 0 and the header is record 0. In
    // [{"id":0},{"map_file_name":"three"}] the row without an id is therefore record 1.
    EXPECT_TRUE(Logged(LogType::Warning, "not a usable table: record 1: no positive \"id\""));
    EXPECT_TRUE(Logged(LogType::Warning, "larger than"));
    EXPECT_TRUE(Logged(LogType::Warning, "Redirect to another host refused"));
    // The redirect is refused before a request goes out to the other host, not after its answer
    // came back.
    EXPECT_EQ(elsewhere.RequestCount(), 0U);
}

TEST_F(HelperServerTest, ACachedCopyThatIsNoTableIsDownloadedAgain) {
    server.Respond("GET", "/versions.json", 200, SERVER_LIST);
    server.Respond("GET", "/Level/data.json", 200, LEVEL_3);
    const std::filesystem::path cache = std::filesystem::path(data.Path()) / "Static";
    // Valid JSON with a header and no rows. Being readable is not enough for a cached copy: it has
    // to pass the table check before it is used.
    WriteFile(cache / "Level_3.txt", R"([{"id":"int"}])");

    const auto paths = LoadFrom(server, Dev(server));

    EXPECT_EQ(paths, (std::vector<std::string>{"/versions.json", "/Level/data.json"}));
    EXPECT_EQ(parsed, (std::vector<ParsedTable>{{"Level", LEVEL_3}, {"RemoteConfig", CONFIG_1}}));
    EXPECT_EQ(Cached("Level_3"), LEVEL_3);
    // The bad copy is renamed with its text kept, which leaves the name Level_3.txt free for the
    // download.
    EXPECT_EQ(ReadFile(cache / "Level_3.txt.corrupt"), R"([{"id":"int"}])");
}

// The budget covers the whole load, not one request. In the second case both tables need a
// download, but waiting for Level uses up the time and RemoteConfig is not asked for.
TEST_F(HelperServerTest, ASilentServerCostsStartUpOneBudgetInAll) {
    struct Silence {
        const char* what;
        std::function<void(LocalHttpServer&)> serve;
        std::vector<std::string> paths;
    };
    const std::vector<Silence> cases = {
        {"the version list",
         [](LocalHttpServer& at) { at.NeverAnswer("GET", "/versions.json"); },
         {"/versions.json"}},
        {"a table",
         [](LocalHttpServer& at) {
             // RemoteConfig is listed as 2 here, unlike in SERVER_LIST, so the shipped version 1
             // does not settle it and a second download is due.
             at.Respond("GET", "/versions.json", 200, R"({"Level":3,"RemoteConfig":2})");
             at.NeverAnswer("GET", "/Level/data.json");
             at.NeverAnswer("GET", "/RemoteConfig/data.json");
         },
         {"/versions.json", "/Level/data.json"}},
    };
    for (const Silence& silence : cases) {
        SCOPED_TRACE(silence.what);
        LocalHttpServer own;
        silence.serve(own);
        HelperSettings settings = Dev(own);
        // The reverse of Dev: the time-outs of 30 s lie far above the budget of 2 s, so the budget
        // is what ends the load.
        settings.connectTimeoutSeconds = 30.0;
        settings.timeoutSeconds = 30.0;
        settings.budgetSeconds = 2.0;
        const double start = clock.Seconds();

        const auto paths = LoadFrom(own, settings);

        // Told once the game's clock passed the budget, with the shipped tables.
        EXPECT_EQ(reports.values, std::vector<bool>{true});
        // Two waits of 2 s each would give 4 s and fail here. The difference is taken on the
        // game's clock, which the frames move on, and not in real time.
        EXPECT_NEAR(clock.Seconds() - start, 2.0, 0.1);
        EXPECT_EQ(paths, silence.paths);
        EXPECT_EQ(parsed,
                  (std::vector<ParsedTable>{{"Level", LEVEL_1}, {"RemoteConfig", CONFIG_1}}));
        EXPECT_FALSE(IsCached("Level_3"));
        EXPECT_TRUE(Logged(LogType::Warning,
                           "static data download out of time after 2 s: starting with the tables"));
    }
}

TEST_F(HelperServerTest, ABadVersionListFallsBackToTheShippedOne) {
    auto answer = [](int status, std::string body) {
        return [status, body](LocalHttpServer& at) {
            at.Respond("GET", "/versions.json", status, body);
        };
    };
    // The 404 carries a good list, so its status has to rule it out, and [3,1] is valid JSON but
    // no object. Stop leaves the address without a server, so that case fails at the connection.
    const std::vector<BadTable> cases = {
        {"404", answer(404, SERVER_LIST)},
        {"garbage", answer(200, "Level=3")},
        {"an array", answer(200, "[3,1]")},
        {"empty", answer(200, "")},
        {"no answer", [](LocalHttpServer& at) { at.NeverAnswer("GET", "/versions.json"); }},
        {"no server", [](LocalHttpServer& at) { at.Stop(); }},
    };
    for (const BadTable& bad : cases) {
        SCOPED_TRACE(bad.what);
        Helper::Shutdown();  // no list held from an earlier load
        // With the file gone beforehand, the check at the end of the loop shows that a refused
        // list is not written to disk.
        std::filesystem::remove(data.File("versions.txt"));
        LocalHttpServer own;
        bad.serve(own);

        const auto paths = LoadFrom(own, Dev(own));

        EXPECT_EQ(reports.values, std::vector<bool>{true});
        // A stopped server may have seen no request at all, hence an upper bound and not an exact
        // list of paths.
        EXPECT_LE(paths.size(), 1U);  // the list only: every shipped table is found locally
        EXPECT_EQ(parsed,
                  (std::vector<ParsedTable>{{"Level", LEVEL_1}, {"RemoteConfig", CONFIG_1}}));
        EXPECT_EQ(Helper::staticVersions(), R"({"Level":1,"RemoteConfig":1})");
        EXPECT_FALSE(std::filesystem::exists(data.File("versions.txt")));
    }
}

// The held list names Level 3 and the shipped one Level 1, so the parsed table tells which list
// was kept. The broken server has no table route: Level 3 has to come from the cache that the
// first load filled.
TEST_F(HelperServerTest, AFailedVersionListKeepsTheListAlreadyHeld) {
    server.Respond("GET", "/versions.json", 200, SERVER_LIST);
    server.Respond("GET", "/Level/data.json", 200, LEVEL_3);
    LoadFrom(server, Dev(server));
    LocalHttpServer broken;
    broken.Respond("GET", "/versions.json", 503, "busy");

    // Not through LoadFrom, which forgets the held list.
    Init(Dev(broken));
    // The first load left its results in both lists. Uncleared, the wait below would end at once
    // and parsed would still hold the old tables.
    reports.values.clear();
    parsed.clear();
    Helper::Load(reports.Listener());
    ASSERT_TRUE(TickUntil([this] { return !reports.values.empty(); }));

    EXPECT_EQ(reports.values, std::vector<bool>{true});
    EXPECT_EQ(Helper::staticVersions(), SERVER_LIST);
    EXPECT_EQ(parsed, (std::vector<ParsedTable>{{"Level", LEVEL_3}, {"RemoteConfig", CONFIG_1}}));
    EXPECT_TRUE(Logged(LogType::Warning, "keeping the list already read"));
}

TEST_F(HelperServerTest, HostileTableNamesFromTheServerAreNeitherFetchedNorStored) {
    server.Respond("GET", "/versions.json", 200,
                   R"({"../../x":1,"a/b":1,"..":2,"a%2F..%2Fb":1,"Level?x=":1,"Level":3})");
    // Any path gets a 200 answer, so a request for a refused name would succeed and be seen in
    // paths and in the cache folder.
    server.Handle("GET", ".*", [](const httplib::Request&, httplib::Response& response) {
        response.status = 200;
        response.set_content("[\"anything\"]", "application/json");
    });
    // Level 3 is already cached, which leaves the version list as the one request to expect.
    WriteFile(std::filesystem::path(data.Path()) / "Static" / "Level_3.txt", LEVEL_3);

    const auto paths = LoadFrom(server, Dev(server));

    EXPECT_EQ(reports.values, std::vector<bool>{true});
    EXPECT_EQ(paths, std::vector<std::string>{"/versions.json"});
    EXPECT_EQ(parsed, (std::vector<ParsedTable>{{"Level", LEVEL_3}}));
    // A cache file is Static/name_version.txt, so "../../x" with version 1 would end up as x_1.txt
    // beside the data folder.
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::path(data.Path()).parent_path() / "x_1.txt"));
    // Names such as "a%2F..%2Fb" are legal file names and would stay inside the folder, so the
    // whole listing is compared.
    EXPECT_EQ(Velmora::Runtime::Files::List(data.Path() + "/Static"),
              std::vector<std::string>{"Level_3.txt"});
    EXPECT_TRUE(Logged(LogType::Error, "static table name refused: \"../../x\""));
    EXPECT_TRUE(Logged(LogType::Error, "static table name refused: \"a/b\""));
}

TEST_F(HelperServerTest, TheServerAddressMayEndInASlashOrNameAFolder) {
    server.Respond("GET", "/statics/versions.json", 200, SERVER_LIST);
    server.Respond("GET", "/statics/Level/data.json", 200, LEVEL_3);

    // The address ends in a slash and the paths must still have a single one: "/statics/" gives
    // "/statics/versions.json". A doubled slash would change the paths compared below.
    const auto paths = LoadFrom(server, Dev(server, "/statics/"));

    EXPECT_EQ(paths,
              (std::vector<std::string>{"/statics/versions.json", "/statics/Level/data.json"}));
    EXPECT_EQ(Cached("Level_3"), LEVEL_3);
}

// The second Load comes before a frame has run. It has to join the running load, and its listener
// is told the result as well.
TEST_F(HelperServerTest, ALoadAskedForWhileOneRunsWaitsForIt) {
    server.Respond("GET", "/versions.json", 200, SERVER_LIST);
    server.Respond("GET", "/Level/data.json", 200, LEVEL_3);
    Init(Dev(server));
    LoadReports later;

    Helper::Load(reports.Listener());
    Helper::Load(later.Listener());
    EXPECT_TRUE(Helper::IsLoading());
    ASSERT_TRUE(TickUntil([&] { return !later.values.empty(); }));
    // A few more frames, so that a second load started late would still be counted below.
    world.Tick(5);

    EXPECT_EQ(reports.values, std::vector<bool>{true});
    EXPECT_EQ(later.values, std::vector<bool>{true});
    EXPECT_EQ(server.RequestCount(), 2U);  // one load, not two
}

// Stands for the application object that hosts the game's routines.
class RoutineHost final
    : public Velmora::Runtime::Cloneable<RoutineHost, Velmora::Runtime::Behaviour> {};

TEST_F(HelperServerTest, TheGivenRoutineRunnerHostsTheDownload) {
    server.Respond("GET", "/versions.json", 200, SERVER_LIST);
    server.Respond("GET", "/Level/data.json", 200, LEVEL_3);
    // The runner below keeps this pointer, so the object has to live until the load has ended.
    RoutineHost* host = world.CreateObject("App")->AddComponent<RoutineHost>();
    int started = 0;
    HelperSettings settings = Dev(server);
    settings.runRoutine = [host, &started](Velmora::Runtime::Routine routine) {
        ++started;
        // The result tells the loader whether the routine was started; on false, Load gives up at
        // once, as the next test shows.
        return static_cast<bool>(host->StartCoroutine(std::move(routine)));
    };

    LoadFrom(server, settings);

    // One routine carries the whole download, the version list and the table together.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(reports.values, std::vector<bool>{true});
    EXPECT_EQ(world.FindObjectOfType<RoutineHost>(), host);
}

// No frame is run here: the report has to come before Load returns. IsLoading must be false again,
// or a later Load would wait for a routine that does not exist.
TEST_F(HelperServerTest, ARoutineThatCannotStartReportsFalseAtOnce) {
    HelperSettings settings = Dev(server);
    settings.runRoutine = [](Velmora::Runtime::Routine) { return false; };
    Init(settings);

    Helper::Load(reports.Listener());

    EXPECT_EQ(reports.values, std::vector<bool>{false});
    EXPECT_FALSE(Helper::IsLoading());
    EXPECT_EQ(server.RequestCount(), 0U);
}

}  // namespace
}  // namespace DataTests
