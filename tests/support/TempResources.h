// A fresh resource root in a temporary folder, used instead of the game's while it lives,
// with a helper to write files into it; the resource roots are restored afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "runtime/resources/Resources.h"
#include "support/LogCapture.h"

namespace Mosslight::Testing {

class TempResources {
public:
    TempResources() {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "mosslight-res-XXXXXX");
        if (ec) pattern = "/tmp/mosslight-res-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("TempResources: cannot create " + pattern);
        }
        _root = pattern;
        Velmora::Runtime::Resources::SetRoots({_root});
    }
    ~TempResources() {
        Velmora::Runtime::Resources::ResetRoots();
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    // Writes `content` at `relative` under the root, making folders; returns the file.
    std::filesystem::path Write(const std::string& relative, const std::string& content) const {
        const std::filesystem::path path = _root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    [[nodiscard]] const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

// A fixture with a fresh resource root for each case and the warnings it logged.
class TempResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { _resources.emplace(); }
    void TearDown() override { _resources.reset(); }

    std::filesystem::path Write(const std::string& relative, const std::string& content) const {
        return _resources->Write(relative, content);
    }
    [[nodiscard]] const std::filesystem::path& Root() const { return _resources->Root(); }
    // How many warnings (or worse) hold `text`.
    [[nodiscard]] int WarningsContaining(const std::string& text) const {
        return log.Containing(text, Velmora::Runtime::LogType::Warning);
    }

    LogCapture log;

private:
    std::optional<TempResources> _resources;
};

// A solid rectangle SVG of the given colour.
inline std::string SquareSvg(const std::string& fill, int w = 80, int h = 120) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " +
           std::to_string(h) + "\"><rect width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\" fill=\"" + fill + "\"/></svg>";
}

}  // namespace Mosslight::Testing
