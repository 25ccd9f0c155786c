// The static-data loader's test bench: a fresh persistent folder, a resource folder of
// hand-written shipped tables, a parser that records what it was handed, a world on a
// virtual clock that runs the download routine, and the log lines of the test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "data/DataBase.h"
#include "data/Helper.h"
#include "data/IParser.h"
#include "data/Parser.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/io/WebClient.h"
#include "runtime/resources/Resources.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"
#include "support/TempResources.h"

namespace DataTests {

struct ParsedTable {
    std::string table;
    std::string text;
    bool operator==(const ParsedTable&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ParsedTable& parsed) {
    return out << parsed.table << ":" << parsed.text;
}

// Records every table it is handed, in order.
class RecordingParser final : public Velmora::Statics::IParser {
public:
    explicit RecordingParser(std::vector<ParsedTable>* parsed) : _parsed(parsed) {}
    void ParseStatic(Velmora::Util::TextArg key, Velmora::Util::TextArg jsonString) override {
        _parsed->push_back({std::string(key.Value()), std::string(jsonString.Value())});
    }
    // Trusts what the game's parser trusts.
    [[nodiscard]] std::string CheckStatic(std::string_view key,
                                          std::string_view jsonString) const override {
        return Velmora::Statics::Parser().CheckStatic(key, jsonString);
    }

private:
    std::vector<ParsedTable>* _parsed;
};

// A resource folder of its own, with the tables that ship with the game written into it.
class ShippedResources : public Mosslight::Testing::TempResources {
public:
    void Shipped(const std::string& name, const std::string& text) const {
        Write("text/statics/" + name + ".json", text);
    }
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Puts at `path` a file that exists and opens but cannot be read: a link to this process's
// memory at address 0, which fails with an I/O error even for root, whom no permission stops.
inline void WriteUnreadable(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::create_symlink("/proc/self/mem", path);
}

// What one Load reported: how often, and with which values.
struct LoadReports {
    std::vector<bool> values;
    Velmora::Statics::Helper::LoadingListener Listener() {
        return [this](bool succeeded) { values.push_back(succeeded); };
    }
};

class HelperTest : public ::testing::Test {
protected:
    HelperTest() {
        Velmora::Statics::Helper::Shutdown();
        Velmora::Statics::DataBase::Clear();
    }
    ~HelperTest() override {
        Velmora::Statics::Helper::Shutdown();
        Velmora::Statics::DataBase::Clear();
        Velmora::Runtime::WebClient::Shutdown();
    }

    void Init(Velmora::Statics::HelperSettings settings = {}) {
        Velmora::Statics::Helper::Init(std::make_unique<RecordingParser>(&parsed),
                                       std::move(settings));
    }

    // Frames until `done` holds; real time passes between them so a local server can answer.
    // The frame guard only stops a broken test from hanging.
    bool TickUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 60000; ++frame) {
            if (done()) return true;
            world.Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    [[nodiscard]] bool Logged(Velmora::Runtime::LogType type, const std::string& part) const {
        for (const std::string& message : log.Messages(type)) {
            if (message.find(part) != std::string::npos) return true;
        }
        return false;
    }

    [[nodiscard]] std::string Cached(const std::string& name) const {
        return ReadFile(std::filesystem::path(data.Path()) / "Static" / (name + ".txt"));
    }
    [[nodiscard]] bool IsCached(const std::string& name) const {
        return std::filesystem::exists(std::filesystem::path(data.Path()) / "Static" /
                                       (name + ".txt"));
    }

    Mosslight::Testing::LogCapture log;
    Mosslight::Testing::TempDataDir data;
    ShippedResources resources;
    Velmora::Runtime::VirtualClock clock;
    Velmora::Runtime::World world{clock};
    std::vector<ParsedTable> parsed;
    LoadReports reports;
};

}  // namespace DataTests
