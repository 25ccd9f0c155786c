// A fresh, empty persistent data folder for one test: points MOSSLIGHT_DATA_DIR at a new
// temporary folder while it lives, then restores the variable and deletes the folder.
// Keep one as a fixture member so every test starts with no profile, settings or cache.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace Mosslight::Testing {

class TempDataDir {
public:
    static constexpr const char* ENV = "MOSSLIGHT_DATA_DIR";

    TempDataDir() {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "mosslight-test-XXXXXX");
        if (ec) pattern = "/tmp/mosslight-test-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("TempDataDir: cannot create " + pattern);
        }
        _path = pattern;
        if (const char* previous = std::getenv(ENV)) _previous = previous;
        ::setenv(ENV, _path.c_str(), 1);
    }

    ~TempDataDir() {
        if (_previous) {
            ::setenv(ENV, _previous->c_str(), 1);
        } else {
            ::unsetenv(ENV);
        }
        std::error_code ec;
        // Tests may leave folders read-only; give them back before removing.
        for (auto it = std::filesystem::recursive_directory_iterator(_path, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        }
        std::filesystem::remove_all(_path, ec);
    }

    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    // The folder, without a trailing '/'.
    [[nodiscard]] const std::string& Path() const noexcept { return _path; }
    // Path() + "/" + name.
    [[nodiscard]] std::string File(std::string_view name) const {
        return _path + "/" + std::string(name);
    }

private:
    std::string _path;
    std::optional<std::string> _previous;
};

}  // namespace Mosslight::Testing
