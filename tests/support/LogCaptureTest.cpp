// The shared log capture itself: a capture inside another (a case's own within its
// fixture's) sees the same lines, and the console stays quiet until the last one goes.
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Mosslight::Testing {
namespace {

using Velmora::Runtime::Log;
using Velmora::Runtime::LogType;

class LogCaptureTest : public ::testing::Test {
protected:
    LogCaptureTest() {
        Log::SetEcho([this](LogType, std::string_view message) { echoed.emplace_back(message); });
    }
    ~LogCaptureTest() override { Log::SetEcho(nullptr); }

    std::vector<std::string> echoed;
};

TEST_F(LogCaptureTest, NestedCapturesSeeEveryLineAndTheEchoReturnsWithTheLast) {
    std::optional<LogCapture> outer(std::in_place);
    {
        const LogCapture inner;
        Log::Warning("both");
        EXPECT_EQ(inner.Messages(LogType::Warning), std::vector<std::string>{"both"});
    }
    Log::Warning("outer only");
    EXPECT_EQ(outer->Messages(LogType::Warning), (std::vector<std::string>{"both", "outer only"}));
    EXPECT_TRUE(echoed.empty()) << echoed.front();
    outer.reset();
    Log::Warning("after");
    EXPECT_EQ(echoed, std::vector<std::string>{"after"});
}

}  // namespace
}  // namespace Mosslight::Testing
