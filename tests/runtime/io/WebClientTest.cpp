// Web requests against a real local server: what the static-data download and the error
// reporter see for answers good and bad, for servers that never answer, and for
// addresses and headers that must never reach the network.
#include "runtime/io/WebClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/core/World.h"
#include "runtime/io/CurlLibrary.h"
#include "runtime/io/WebRequest.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "support/WebPump.h"

namespace Velmora::Runtime {
namespace {

using Mosslight::Testing::LocalHttpServer;
using Mosslight::Testing::LogCapture;
using Mosslight::Testing::PumpWebUntil;
using Mosslight::Testing::PumpWebUntilDone;

// A fixed seed gives the same bytes in each run, since the output of mt19937 is set by the C++
// standard. A failure can therefore be repeated.
std::string RandomBytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Each test runs its own local server, and a test that sends must also pump: results are delivered
// only while the client is polled.
class WebClientTest : public ::testing::Test {
protected:
    // No worker outlives a test: later tests fork, and a fork wants one thread.
    void TearDown() override {
        // Shutdown comes first so that the library is not exchanged while requests are still
        // pending. Passing null then returns to the game's own library, whatever the test had set.
        WebClient::Shutdown();
        WebClient::UseLibrary(nullptr);
    }

    // Sends and waits the way frames would; the callback must run exactly once.
    void SendAndWait(const std::shared_ptr<WebRequest>& request) {
        // A count instead of a flag, so that a callback run twice fails as clearly as one that
        // never ran.
        int calls = 0;
        // An ASSERT here leaves only this helper. The test body goes on, so its later checks may
        // fail as a consequence of this one.
        ASSERT_TRUE(request->Send([&calls](const WebRequest&) { ++calls; }));
        ASSERT_TRUE(PumpWebUntilDone(*request));
        EXPECT_EQ(calls, 1);
    }

    // As a fixture member it is destroyed after TearDown has run, so the client has already
    // stopped when the server goes away.
    LocalHttpServer _server;
};

TEST_F(WebClientTest, GetReturnsStatusBodyAndHeaders) {
    _server.Handle("GET", "/versions.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("X-Served-By", "local");
        res.set_content(R"({"Level":3,"RemoteConfig":1})", "application/json");
    });
    auto request = WebRequest::Get(_server.Url("/versions.json"));
    request->SetRequestHeader("X-Build", "dev");
    SendAndWait(request);

    EXPECT_EQ(request->Result(), WebResult::Success);
    EXPECT_TRUE(request->IsSuccess());
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), R"({"Level":3,"RemoteConfig":1})");
    EXPECT_EQ(request->Error(), "");
    // The two lookups use a different letter case from what the server set, because HTTP header
    // names do not depend on case.
    EXPECT_EQ(request->ResponseHeader("content-type"), "application/json");
    EXPECT_EQ(request->ResponseHeader("X-SERVED-BY"), "local");

    // The server's own record shows what really travelled, which the request object alone could
    // not prove.
    const auto received = _server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].path, "/versions.json");
    EXPECT_EQ(received[0].Header("X-Build"), "dev");
}

TEST_F(WebClientTest, PostDeliversBodyAndHeadersAsSent) {
    _server.Respond("POST", "/hook", 200, "ok");
    const std::string message =
        R"({"text":"Exception Occured : aos v0.1 Mosslight","attachments":[],"icon_emoji":":ghost:"})";
    auto request = WebRequest::Post(_server.Url("/hook"), message);
    // A header that happens to be called "Method" is sent like any other and has no effect on the
    // request method.
    request->SetRequestHeader("Method", "POST");
    request->SetRequestHeader("content-type", "application/json; charset=utf-8");  // replaces
    SendAndWait(request);
    EXPECT_EQ(request->Result(), WebResult::Success);
    EXPECT_EQ(request->Text(), "ok");

    const auto received = _server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].body, message);
    EXPECT_EQ(received[0].Header("Method"), "POST");
    // Exactly one: the caller's lower-case name replaces the default content type. Comparing the
    // names by case would have sent both.
    EXPECT_EQ(received[0].HeaderCount("Content-Type"), 1u);
    EXPECT_EQ(received[0].Header("Content-Type"), "application/json; charset=utf-8");
    // libcurl can add an Expect header to a POST and then hold the body back until the server
    // agrees. No such header may go out.
    EXPECT_EQ(received[0].HeaderCount("Expect"), 0u);
}

TEST_F(WebClientTest, BinaryBodiesTravelIntactBothWays) {
    // The two bodies differ in size and seed, so returning the upload as the answer would not
    // pass. Random bytes also include NUL and line ends, which text handling would spoil.
    const std::string upload = RandomBytes(200 * 1024, 1);
    const std::string download = RandomBytes(300 * 1024, 2);
    _server.Handle("POST", "/echo", [&download](const httplib::Request&, httplib::Response& res) {
        res.set_content(download, "application/octet-stream");
    });
    auto request = WebRequest::Post(_server.Url("/echo"), upload, "application/octet-stream");
    SendAndWait(request);
    EXPECT_EQ(request->Result(), WebResult::Success);
    // Compared inside EXPECT_TRUE so that a failure prints the size and not 300 KiB of binary
    // data.
    EXPECT_TRUE(request->Text() == download) << request->Text().size() << " bytes";
    ASSERT_EQ(_server.RequestCount(), 1u);
    EXPECT_TRUE(_server.Requests()[0].body == upload);
}

TEST_F(WebClientTest, ErrorStatusesKeepTheirBody) {
    struct Case {
        int status;
        std::string body;
    };
    // The server did answer in all three cases, so the result is HttpError with a real status,
    // unlike NetworkError. The 503 has no body, so an empty text does not hide the status.
    const std::vector<Case> cases = {{404, "Not here"}, {500, "boom"}, {503, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const std::string path = "/status/" + std::to_string(c.status);
        _server.Respond("GET", path, c.status, c.body);
        auto request = WebRequest::Get(_server.Url(path));
        SendAndWait(request);
        EXPECT_EQ(request->Result(), WebResult::HttpError);
        EXPECT_EQ(request->ResponseCode(), c.status);
        EXPECT_EQ(request->Text(), c.body);
        EXPECT_NE(request->Error().find("HTTP " + std::to_string(c.status)), std::string::npos)
            << request->Error();
    }
}

TEST_F(WebClientTest, GarbageBodyArrivesAsBytesForTheCallerToJudge) {
    // The length is passed because the first byte is NUL, at which a plain C string would end.
    const std::string garbage = std::string("\x00\xFF{{not json", 13) + RandomBytes(1000, 3);
    _server.Respond("GET", "/Level/data.json", 200, garbage, "application/json");
    auto request = WebRequest::Get(_server.Url("/Level/data.json"));
    SendAndWait(request);
    // The content type claims JSON, yet the client does not look into the body. Success means only
    // that it arrived whole with a good status.
    EXPECT_EQ(request->Result(), WebResult::Success);
    EXPECT_TRUE(request->Text() == garbage);
}

TEST_F(WebClientTest, AnswerCutShortIsANetworkErrorWithNoBody) {
    // The server announces 100000 bytes, sends 7 and drops the connection. The 7 bytes must not be
    // handed out, since a caller could take them for the whole answer.
    _server.Handle("GET", "/cut", [](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(100000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("partial", 7);
            return false;  // drop the connection
        });
    });
    auto request = WebRequest::Get(_server.Url("/cut"));
    SendAndWait(request);
    EXPECT_EQ(request->Result(), WebResult::NetworkError);
    EXPECT_EQ(request->Text(), "");
    EXPECT_FALSE(request->Error().empty());
}

TEST_F(WebClientTest, ServerThatNeverAnswersTimesOut) {
    _server.NeverAnswer("GET", "/stuck");
    auto request = WebRequest::Get(_server.Url("/stuck"));
    request->SetTimeout(1.0);
    SendAndWait(request);
    EXPECT_EQ(request->Result(), WebResult::TimedOut);
    // The code stays 0 because no status line arrived, which separates this from an error that the
    // server itself reported.
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_EQ(request->Text(), "");
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
    EXPECT_EQ(_server.RequestCount(), 1u);  // it did reach the server
}

TEST_F(WebClientTest, ClosedPortIsANetworkError) {
    // Starting and stopping a real server yields a port that was in use a moment ago and now has
    // no listener, so the connection fails without guessing a port number.
    LocalHttpServer closed;
    const std::string url = closed.Url("/versions.json");
    closed.Stop();
    auto request = WebRequest::Get(url);
    SendAndWait(request);
    EXPECT_EQ(request->Result(), WebResult::NetworkError);
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_FALSE(request->Error().empty());
}

TEST_F(WebClientTest, ErrorTextsNeverCarryThePathOrQuery) {
    // A webhook address keeps its token in the path.
    const std::string secret = "T000/B000/XXXXsecretXXXX";
    _server.NeverAnswer("POST", "/services/" + secret);
    _server.Respond("POST", "/missing/" + secret, 404, "no");
    // One address fails by timing out and the other with status 404, as the two errors are worded
    // differently. The second also has a query, which the server does not count as part of the
    // path.
    for (const std::string& path : {"/services/" + secret, "/missing/" + secret + "?key=k"}) {
        auto request = WebRequest::Post(_server.Url(path), "{}");
        request->SetTimeout(1.0);
        SendAndWait(request);
        EXPECT_FALSE(request->IsSuccess());
        EXPECT_EQ(request->Error().find("secret"), std::string::npos) << request->Error();
        // The scheme, host and port do stay in the message, so the reader can still tell which
        // server failed.
        EXPECT_NE(request->Error().find(_server.Url()), std::string::npos) << request->Error();
    }
}

TEST_F(WebClientTest, OnlyHttpAddressesAreAccepted) {
    // The last two start with the running server's own address, so only the space or the line
    // break can be the reason for the refusal. Sent as it stands, a line break would start a new
    // header line.
    const std::vector<std::string> refused = {
        "",
        "versions.json",
        "ftp://127.0.0.1/versions.json",
        "file:///etc/passwd",
        "gopher://127.0.0.1:70/",
        "http://",
        "http:///versions.json",
        _server.Url("/a b"),
        _server.Url("/a\r\nX-Injected: 1"),
    };
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Get(url);
        // A refused address still takes the normal way: Send() returns true and the callback runs
        // once from the pump. Callers need no second path for errors.
        SendAndWait(request);
        EXPECT_EQ(request->Result(), WebResult::InvalidRequest);
        EXPECT_NE(request->Error().find("Refused URL"), std::string::npos) << request->Error();
    }
    EXPECT_EQ(_server.RequestCount(), 0u);
}

TEST_F(WebClientTest, HeadersThatWouldForgeLinesAreRefused) {
    _server.Respond("GET", "/versions.json", 200, "{}");
    // Line breaks and NUL are refused in values. Names may not be empty or contain a space or a
    // colon, as the colon ends the name. The value with NUL passes its length, or it would be cut
    // to "a".
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"X-Token", "a\r\nX-Injected: 1"},
        {"X-Token", "a\nb"},
        {"X-Token", std::string("a\0b", 3)},
        {"Bad Name", "v"},
        {"Bad:Name", "v"},
        {"", "v"},
    };
    for (const auto& [name, value] : bad) {
        SCOPED_TRACE(name);
        auto request = WebRequest::Get(_server.Url("/versions.json"));
        // Setting the header does not report anything. The refusal appears as the result after
        // sending, and the server at the end confirms that nothing left the client.
        request->SetRequestHeader(name, value);
        SendAndWait(request);
        EXPECT_EQ(request->Result(), WebResult::InvalidRequest);
    }
    EXPECT_EQ(_server.RequestCount(), 0u);
}

TEST_F(WebClientTest, WithoutLibcurlEveryRequestFailsWithOneClearError) {
    _server.Respond("GET", "/versions.json", 200, "{}");
    _server.Respond("POST", "/hook", 200, "ok");
    const LogCapture log;
    // The client is given a pointer to this object, so it must live until UseLibrary(nullptr)
    // below takes it out of use.
    const CurlLibrary missing("libmosslight-missing.so.0");
    WebClient::UseLibrary(&missing);
    // The third address would normally be refused as invalid. It gives NetworkError here too, so a
    // missing library takes precedence and all requests fail alike.
    for (auto request :
         {WebRequest::Get(_server.Url("/versions.json")),
          WebRequest::Post(_server.Url("/hook"), "{}"), WebRequest::Get("ftp://x/")}) {
        SCOPED_TRACE(request->Url());
        SendAndWait(request);
        EXPECT_EQ(request->Result(), WebResult::NetworkError);
        EXPECT_EQ(request->ResponseCode(), 0);
        EXPECT_NE(request->Error().find(missing.Error()), std::string::npos) << request->Error();
    }
    EXPECT_EQ(_server.RequestCount(), 0u);
    // Three requests failed but the log has one warning. Each request still carries the library's
    // error in its own text.
    EXPECT_EQ(log.Containing("Web requests are unavailable", LogCapture::LogType::Warning), 1);

    // The game's own library serves the next request as usual.
    WebClient::UseLibrary(nullptr);
    auto request = WebRequest::Get(_server.Url("/versions.json"));
    SendAndWait(request);
    EXPECT_EQ(request->Result(), WebResult::Success) << request->Error();
}

TEST_F(WebClientTest, RedirectsAreFollowedOnlyToHttp) {
    _server.Respond("GET", "/new", 200, "moved here");
    _server.Handle("GET", "/old", [this](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(_server.Url("/new"));
    });
    _server.Handle("GET", "/to-file", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("file:///etc/passwd");
    });
    auto followed = WebRequest::Get(_server.Url("/old"));
    SendAndWait(followed);
    EXPECT_EQ(followed->Result(), WebResult::Success);
    EXPECT_EQ(followed->Text(), "moved here");

    auto refused = WebRequest::Get(_server.Url("/to-file"));
    SendAndWait(refused);
    // The redirect target is a local file. Following it would let a server read from the player's
    // disk, so the transfer fails and the text stays empty.
    EXPECT_EQ(refused->Result(), WebResult::NetworkError);
    EXPECT_EQ(refused->Text(), "");
}

TEST_F(WebClientTest, SameHostRedirectsStayOnTheHost) {
    LocalHttpServer other;  // the same address on another port is another host
    other.Respond("GET", "/new", 200, "elsewhere");
    _server.Respond("GET", "/new", 200, "moved here");
    // The inner handler copies `to`, because it runs on requests made long after this lambda has
    // returned. Capturing by reference would leave it with a dead string.
    auto redirect = [this](const std::string& pattern, std::string to) {
        _server.Handle("GET", pattern, [to](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(to);
        });
    };
    redirect("/old", "/new");
    // The target is an absolute address on the same host, followed by a second hop: "/twice" to
    // "/old" to "/new". Being absolute is not a reason for refusal.
    redirect("/twice", _server.Url("/old"));
    redirect("/away", other.Url("/new"));
    redirect("/loop", "/loop");
    struct Case {
        const char* path;
        WebResult result;
        const char* text;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"/old", WebResult::Success, "moved here", ""},
        {"/twice", WebResult::Success, "moved here", ""},
        {"/away", WebResult::NetworkError, "", "Redirect to another host refused"},
        {"/loop", WebResult::NetworkError, "", "Too many redirects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = WebRequest::Get(_server.Url(c.path));
        request->SetSameHostRedirects(true);
        SendAndWait(request);
        EXPECT_EQ(request->Result(), c.result);
        EXPECT_EQ(request->Text(), c.text);
        // An empty expectation is compared exactly. Searching for an empty text would succeed in
        // any message and prove nothing.
        if (*c.error == '\0') {
            EXPECT_EQ(request->Error(), "");
        } else {
            EXPECT_NE(request->Error().find(c.error), std::string::npos) << request->Error();
        }
    }
    // The foreign server saw no request, so the redirect was refused before contact and not after
    // the answer came back.
    EXPECT_EQ(other.RequestCount(), 0u);

    auto anyHost = WebRequest::Get(_server.Url("/away"));  // the default follows
    SendAndWait(anyHost);
    EXPECT_EQ(anyHost->Text(), "elsewhere");
}

TEST_F(WebClientTest, ACompressedAnswerCountsAsDecompressed) {
    // 8 MiB of one repeated character shrink to a tiny part of that in transit, well below the 1
    // MiB cap used further down.
    _server.Respond("GET", "/bomb", 200, std::string(8 << 20, '0'));
    auto whole = WebRequest::Get(_server.Url("/bomb"));
    SendAndWait(whole);
    ASSERT_EQ(whole->Result(), WebResult::Success);
    EXPECT_FALSE(whole->ResponseHeader("Content-Encoding").empty());  // it came compressed
    EXPECT_EQ(whole->Text().size(), size_t{8} << 20);

    auto capped = WebRequest::Get(_server.Url("/bomb"));
    // The cap is 1 << 20, or 1048576 bytes. The compressed answer would pass it easily, so this
    // fails only if the limit counts the bytes after decompression.
    capped->SetMaxResponseBytes(1 << 20);
    SendAndWait(capped);
    EXPECT_EQ(capped->Result(), WebResult::NetworkError);
    EXPECT_EQ(capped->Text(), "");
    EXPECT_NE(capped->Error().find("larger than 1048576 bytes"), std::string::npos)
        << capped->Error();
}

TEST_F(WebClientTest, OversizedAnswerIsCutOff) {
    _server.Respond("GET", "/big", 200, std::string(10000, 'x'));
    auto request = WebRequest::Get(_server.Url("/big"));
    // 10000 bytes against a limit of 1000. The request fails as a whole, so no first 1000 bytes
    // are offered as if they were the answer.
    request->SetMaxResponseBytes(1000);
    SendAndWait(request);
    EXPECT_EQ(request->Result(), WebResult::NetworkError);
    EXPECT_EQ(request->Text(), "");
    EXPECT_NE(request->Error().find("larger than 1000 bytes"), std::string::npos)
        << request->Error();
}

TEST_F(WebClientTest, RequestsFinishOnlyInPollOnTheCallingThread) {
    _server.Respond("GET", "/versions.json", 200, "{}");
    auto request = WebRequest::Get(_server.Url("/versions.json"));
    // A default-made id stands for no thread, so the comparison at the end fails if the callback
    // never ran.
    std::thread::id calledOn;
    ASSERT_TRUE(
        request->Send([&calledOn](const WebRequest&) { calledOn = std::this_thread::get_id(); }));
    EXPECT_FALSE(request->Send());  // a request is sent once
    // Let the server answer without polling: the request must stay unfinished.
    for (int wait = 0; wait < 5000 && _server.RequestCount() == 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(_server.RequestCount(), 1u);
    // The server counts a request before its answer has travelled back. The extra 50 ms give the
    // answer time to arrive, so "not done" means that it waits for a poll.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Result(), WebResult::InProgress);
    EXPECT_EQ(WebClient::PendingCount(), 1u);

    ASSERT_TRUE(PumpWebUntilDone(*request));
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_EQ(WebClient::PendingCount(), 0u);
}

TEST_F(WebClientTest, ManyRequestsAtOnceAllFinish) {
    // The number from the path is sent back in the body, so each request can be matched with its
    // own answer even when they finish in another order.
    _server.Handle("GET", R"(/Level/(\d+))",
                   [](const httplib::Request& req, httplib::Response& res) {
                       res.set_content("table " + req.matches[1].str(), "text/plain");
                   });
    std::vector<std::shared_ptr<WebRequest>> requests;
    // Sized before the first send, as the callbacks keep a reference to the vector. The index is
    // captured by value, since `i` changes while they wait.
    std::vector<int> calls(24, 0);
    for (int i = 0; i < 24; ++i) {
        requests.push_back(WebRequest::Get(_server.Url("/Level/" + std::to_string(i))));
        ASSERT_TRUE(requests.back()->Send([&calls, i](const WebRequest&) { ++calls[i]; }));
    }
    // Waits for the client as a whole, so no order among the 24 requests is assumed.
    ASSERT_TRUE(PumpWebUntil([] { return WebClient::PendingCount() == 0; }));
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(requests[i]->Text(), "table " + std::to_string(i));
        EXPECT_EQ(calls[i], 1);
    }
}

TEST_F(WebClientTest, FireAndForgetRequestStillFinishes) {
    _server.Respond("POST", "/hook", 200, "ok");
    bool called = false;
    // The caller keeps no handle, as an error report does.
    WebRequest::Post(_server.Url("/hook"), "{}")->Send([&called](const WebRequest& done) {
        called = done.IsSuccess();
    });
    // The flag is set only on success, so a failed request also ends here, when the pump gives up.
    ASSERT_TRUE(PumpWebUntil([&called] { return called; }));
}

TEST_F(WebClientTest, AbortEndsAtOnceWithoutTheCallback) {
    _server.NeverAnswer("GET", "/stuck");
    auto request = WebRequest::Get(_server.Url("/stuck"));
    bool called = false;
    ASSERT_TRUE(request->Send([&called](const WebRequest&) { called = true; }));
    // Abort takes effect within the call: state and pending count are checked with no poll in
    // between.
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), WebResult::Cancelled);
    EXPECT_EQ(WebClient::PendingCount(), 0u);
    // A poll is where a late callback would be delivered, so the flag is checked only after one.
    WebClient::Poll();
    EXPECT_FALSE(called);

    // A request aborted before sending is final as well, and Send() refuses it from then on.
    auto unsent = WebRequest::Get(_server.Url("/stuck"));
    unsent->Abort();
    EXPECT_EQ(unsent->Result(), WebResult::Cancelled);
    EXPECT_FALSE(unsent->Send());
}

TEST_F(WebClientTest, ShutdownCancelsPendingRequestsAndTheClientStartsAgain) {
    _server.NeverAnswer("GET", "/stuck");
    _server.Respond("GET", "/versions.json", 200, "{}");
    auto stuck = WebRequest::Get(_server.Url("/stuck"));
    bool called = false;
    ASSERT_TRUE(stuck->Send([&called](const WebRequest&) { called = true; }));
    // Waits until the server holds the request, so that Shutdown meets a transfer in progress and
    // not one that is still queued.
    ASSERT_TRUE(PumpWebUntil([this] { return _server.RequestCount() == 1; }));

    // Pending requests end as Cancelled and, as with Abort, without their callbacks. Objects those
    // callbacks refer to may already be gone when the game closes.
    WebClient::Shutdown();
    EXPECT_TRUE(stuck->IsDone());
    EXPECT_EQ(stuck->Result(), WebResult::Cancelled);
    EXPECT_FALSE(called);
    EXPECT_EQ(WebClient::PendingCount(), 0u);

    // There is no start call: the next Send() brings the client back to work.
    auto again = WebRequest::Get(_server.Url("/versions.json"));
    SendAndWait(again);
    EXPECT_EQ(again->Result(), WebResult::Success);
}

TEST_F(WebClientTest, CallbackMaySendTheNextRequest) {
    _server.Respond("GET", "/versions.json", 200, R"({"Level":3})");
    _server.Respond("GET", "/Level/data.json", 200, "[level rows]");
    // Declared outside the callback so that the second request can be observed after the first has
    // ended.
    std::shared_ptr<WebRequest> second;
    auto first = WebRequest::Get(_server.Url("/versions.json"));
    // The callback runs while the client is delivering results, so adding a request at that moment
    // must not disturb the list of pending ones.
    ASSERT_TRUE(first->Send([this, &second](const WebRequest&) {
        second = WebRequest::Get(_server.Url("/Level/data.json"));
        second->Send();
    }));
    // The pointer is empty until the first callback has run, hence the test for null before
    // IsDone().
    ASSERT_TRUE(PumpWebUntil([&second] { return second && second->IsDone(); }));
    EXPECT_EQ(second->Text(), "[level rows]");
}

TEST_F(WebClientTest, FramesOfTheRunningWorldFinishRequests) {
    _server.Respond("GET", "/versions.json", 200, R"({"Level":3})");
    // World time is virtual and passes at once, while the network needs real time. That is why the
    // loop below sleeps between frames.
    VirtualClock clock;
    // Frames until done; real time passes between them so the local server can answer.
    auto tickUntilDone = [](World& world, const WebRequest& request) {
        // The frame limit allows about a minute at 1 ms per frame, after which the test fails
        // instead of running on.
        for (int frame = 0; frame < 60000 && !request.IsDone(); ++frame) {
            world.Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    for (int run = 0; run < 2; ++run) {  // each new world gets the hook of its own
        SCOPED_TRACE(run);
        World world(clock);
        auto request = WebRequest::Get(_server.Url("/versions.json"));
        // Starts at 0, so the check for a greater value fails both if the callback never ran and
        // if it ran before the first frame.
        uint64_t finishedInFrame = 0;
        ASSERT_TRUE(
            request->Send([&](const WebRequest&) { finishedInFrame = world.FrameCount(); }));
        // Nothing here calls Poll(). Ticking the world must be enough for the request to finish.
        tickUntilDone(world, *request);
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Text(), R"({"Level":3})");
        EXPECT_GT(finishedInFrame, 0u);  // inside a frame, never inside Send()
    }
}

TEST_F(WebClientTest, TimeoutsKeepDefaultsForNonsense) {
    auto request = WebRequest::Get(_server.Url("/"));
    EXPECT_EQ(request->ConnectTimeout(), WebRequest::DEFAULT_CONNECT_TIMEOUT_SECONDS);
    EXPECT_EQ(request->Timeout(), WebRequest::DEFAULT_TIMEOUT_SECONDS);
    // Zero, negative, NaN and infinite values are all ignored. NaN needs care, because a plain
    // "less than or equal to zero" test lets it through.
    for (double nonsense : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        request->SetTimeout(nonsense);
        request->SetConnectTimeout(nonsense);
    }
    EXPECT_EQ(request->ConnectTimeout(), WebRequest::DEFAULT_CONNECT_TIMEOUT_SECONDS);
    EXPECT_EQ(request->Timeout(), WebRequest::DEFAULT_TIMEOUT_SECONDS);
    // An ordinary value is still accepted after the refused ones.
    request->SetTimeout(2.5);
    EXPECT_EQ(request->Timeout(), 2.5);
}

TEST(WebEscapeTest, EscapesEveryReservedByte) {
    // Letters and "-._~" pass unchanged, and every other byte here becomes a percent sign with two
    // upper-case hex digits: a space (0x20) turns into %20, not "+". The work goes byte by byte,
    // so a three-byte character yields three groups. The entry with NUL passes its length so that
    // the byte is kept.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"Level", "Level"},
        {"a b&c=d/e?f#g", "a%20b%26c%3Dd%2Fe%3Ff%23g"},
        {"\xED\x95\x9C", "%ED%95%9C"},
        {"-._~", "-._~"},
        {std::string("\0\n", 2), "%00%0A"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(WebClient::Escape(text), escaped);
}

}  // namespace
}  // namespace Velmora::Runtime
