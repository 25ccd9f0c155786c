// The profile's test bench: a fresh persistent folder, a world whose wall clock stands at
// 04/07/2024 09:05:00 local time, no profile loaded, and the log lines of the test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "profile/User.h"
#include "profile/UserData.h"
#include "runtime/core/Application.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace ProfileTests {

inline const Velmora::Runtime::DateTime START{2024, 7, 4, 9, 5, 0, 0};

inline std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class ProfileTest : public ::testing::Test {
protected:
    ProfileTest() {
        clock.SetWallClock(START.ToTimePoint());
        Velmora::Core::User::Unload();
        _language = Velmora::Runtime::Application::GetSystemLanguage();
    }
    ~ProfileTest() override {
        Velmora::Runtime::Application::SetSystemLanguage(_language);
        Velmora::Core::User::Unload();
    }

    [[nodiscard]] std::string ProfilePath() const {
        return data.File(Velmora::Core::UserData::FILE_NAME);
    }
    // Empties the persistent folder and forgets the logged errors, for the next case of a table.
    void ClearFolder() {
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        log.Clear();
    }
    // The errors logged so far.
    [[nodiscard]] std::vector<std::string> Errors() const {
        return log.Messages(Velmora::Runtime::LogType::Error);
    }
    // The names in the persistent folder, sorted.
    [[nodiscard]] std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    Mosslight::Testing::LogCapture log;
    Mosslight::Testing::TempDataDir data;
    Velmora::Runtime::VirtualClock clock;
    Velmora::Runtime::World world{clock};

private:
    Velmora::Runtime::SystemLanguage _language;
};

}  // namespace ProfileTests
