// libcurl opened by name when the web layer first needs it: the system's library opens
// with every function the layer calls, and a library that is missing or is not libcurl
// reads as not loaded with one clear error, logged once, instead of a crash.
#include "runtime/io/CurlLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace Velmora::Runtime {
namespace {

using Mosslight::Testing::LogCapture;

TEST(CurlLibrary, TheSystemLibraryOpensOnceWithEveryFunction) {
    const CurlLibrary& library = CurlLibrary::Shared();
    ASSERT_TRUE(library.IsLoaded()) << library.Error();
    EXPECT_EQ(library.Error(), "");
    EXPECT_EQ(&CurlLibrary::Shared(), &library);
    // A handle made and let go through the table: initialised, and the functions are its own.
    CURL* easy = library->easy_init();
    ASSERT_NE(easy, nullptr);
    EXPECT_EQ(library->easy_setopt(easy, CURLOPT_URL, "http://127.0.0.1/"), CURLE_OK);
    library->easy_cleanup(easy);
    EXPECT_STREQ(library->easy_strerror(CURLE_OPERATION_TIMEDOUT), "Timeout was reached");
}

TEST(CurlLibrary, AMissingOrForeignLibraryIsOneClearErrorLoggedOnce) {
    struct Case {
        const char* soname;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"libmosslight-missing.so.0",
         "Web requests are unavailable: cannot open libmosslight-missing.so.0"},
        {"libc.so.6", "Web requests are unavailable: libc.so.6 has no curl_global_init"},
    };
    for (const Case& c : cases) {
        const LogCapture log;
        const CurlLibrary library(c.soname);
        EXPECT_FALSE(library.IsLoaded()) << c.soname;
        EXPECT_EQ(library.Error().rfind(c.error, 0), 0u) << library.Error();
        EXPECT_EQ(library->easy_init, nullptr) << c.soname;
        ASSERT_EQ(log.Messages(LogCapture::LogType::Warning).size(), 1u) << c.soname;
        EXPECT_EQ(log.Messages(LogCapture::LogType::Warning)[0], library.Error());
    }
}

}  // namespace
}  // namespace Velmora::Runtime
