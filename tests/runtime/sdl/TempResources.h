// A fresh resource root in a temporary folder for one test, with helpers to write files into
// it; the resource roots are restored afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "runtime/core/Log.h"
#include "runtime/resources/Resources.h"

namespace Velmora::Runtime::Testing {

// Gives each test an empty folder of its own as the only resource root and collects what is logged
// meanwhile, so a test can write files, load them and count the complaints. A derived fixture that
// overrides SetUp or TearDown has to call these as well.
class TempResources : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        _root = std::filesystem::temp_directory_path() /
                ("mosslight-res-" + std::to_string(seed()) + "-" + std::to_string(seed()));
        std::filesystem::create_directories(_root);
        Resources::SetRoots({_root});
        // The callback holds this, so TearDown must unsubscribe it before the fixture is
        // destroyed.
        _logId =
            Log::Subscribe([this](const std::string& message, const std::string&, LogType type) {
                // Everything but plain log messages is kept, errors included.
                if (type != LogType::Log) warnings.push_back(message);
            });
    }
    void TearDown() override {
        Log::Unsubscribe(_logId);
        Resources::ResetRoots();
        std::error_code ignored;
        // With an error code passed in, a folder that cannot be removed does not throw out of
        // TearDown.
        std::filesystem::remove_all(_root, ignored);
    }

    std::filesystem::path Write(const std::string& relative, const std::string& content) {
        const auto path = _root / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the content is written
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    [[nodiscard]] const std::filesystem::path& Root() const { return _root; }
    [[nodiscard]] int WarningsContaining(const std::string& text) const {
        int n = 0;
        // Counts messages, not occurrences: one naming the text twice adds 1.
        for (const auto& w : warnings) n += w.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    std::vector<std::string> warnings;

private:
    std::filesystem::path _root;
    int _logId = 0;
};

// A solid square SVG of the given colour.
inline std::string SquareSvg(const std::string& fill, int w = 80, int h = 120) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " +
           std::to_string(h) + "\"><rect width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\" fill=\"" + fill + "\"/></svg>";
}

}  // namespace Velmora::Runtime::Testing
