// Lines of the engine and of the helpers arrive in the runtime's log with their level.
#include "app/game/LogRoutes.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "runtime/core/Log.h"
#include "support/LogCapture.h"
#include "util/UtilLog.h"

namespace {

using Velmora::Runtime::Log;
using Velmora::Runtime::LogType;

class LogRoutes : public ::testing::Test {
protected:
    // The routes belong to the process, not to the test. This runs after a failed test too, and
    // before the capture below is destroyed, so no route carries over into the next test.
    void TearDown() override { Velmora::Runtime::ResetLowerLogRoutes(); }
    // Both the whole text and the level must match; part of a line is not enough.
    bool Has(const std::string& text, LogType type) const {
        for (const Mosslight::Testing::LoggedLine& l : _log.Lines())
            if (l.message == text && l.type == type) return true;
        return false;
    }

    Mosslight::Testing::LogCapture _log;
};

TEST_F(LogRoutes, EngineAndHelperLinesReachTheLogWithTheirLevel) {
    Velmora::Runtime::RouteLowerLogsToRuntime(false);
    Mosslight::Engine engine;
    // Eleven plain tiles can't be dealt in threes: the engine says so.
    std::string map = "1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1\n1.1,0,0,0,0,0,0,0,0,0\n";
    // Ten tiles in the first row and one in the second: 11 % 3 is 2, so two would be left over.
    EXPECT_FALSE(engine.Load(map, 1, 10, 2, 0, 9));
    EXPECT_FALSE(engine.Validate(map, 1, 10, 2, 0));
    Velmora::Util::UtilLog::Write(Velmora::Util::UtilLogLevel::Warning, "Not JsonClass!!!");

    // For the engine's lines either level will do, while the helper's warning must arrive as a
    // warning.
    EXPECT_TRUE(Has("typeList.Length 11 % 3 == 2", LogType::Log) ||
                Has("typeList.Length 11 % 3 == 2", LogType::Warning));
    EXPECT_TRUE(Has("Load Fail", LogType::Log) || Has("Load Fail", LogType::Warning));
    EXPECT_TRUE(Has("Not JsonClass!!!", LogType::Warning));
}

TEST_F(LogRoutes, ResetStopsTheRoute) {
    Velmora::Runtime::RouteLowerLogsToRuntime(false);
    Velmora::Runtime::ResetLowerLogRoutes();
    // The route was in place a moment ago, so an empty capture shows that the reset took it away.
    Mosslight::EngineLog::Info("after reset");
    EXPECT_TRUE(_log.Lines().empty());
}

}  // namespace
