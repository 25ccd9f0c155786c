// Shared pieces of the runtime core tests: a world on a virtual clock of 0.1 s frames, a
// journal that behaviours write their hooks into, and the log lines of a test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "support/LogCapture.h"

namespace Velmora::Runtime::Testing {

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Writes "<tag>.<Hook>" for each hook it receives; per-frame hooks only when asked.
class Recorder : public Cloneable<Recorder, Behaviour> {
public:
    Recorder(Journal* journal, std::string tag, bool frames = false)
        : _journal(journal), _tag(std::move(tag)), _frames(frames) {}

    void Awake() override { _journal->Add(_tag + ".Awake"); }
    void OnEnable() override { _journal->Add(_tag + ".OnEnable"); }
    void Start() override { _journal->Add(_tag + ".Start"); }
    void Update() override {
        if (_frames) _journal->Add(_tag + ".Update");
    }
    void LateUpdate() override {
        if (_frames) _journal->Add(_tag + ".LateUpdate");
    }
    void OnDisable() override { _journal->Add(_tag + ".OnDisable"); }
    void OnDestroy() override { _journal->Add(_tag + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        _journal->Add(_tag + (paused ? ".Pause" : ".Resume"));
    }

    void SetTag(std::string tag) { _tag = std::move(tag); }

private:
    Journal* _journal;
    std::string _tag;
    bool _frames;
};

class CoreTest : public ::testing::Test {
protected:
    // Lines of `type` or worse (warning: warnings and errors).
    [[nodiscard]] std::vector<std::string> Logged(LogType type) const { return log.AtLeast(type); }

    // Declared before the world, which tears its objects down (and they write) when it goes.
    Journal journal;
    Mosslight::Testing::LogCapture log;
    VirtualClock clock{0.1};
    World world{clock};
};

// Counts how many of its kind are alive: put one in a routine's frame to see the frame go.
struct Sentinel {
    explicit Sentinel(int* alive) : _alive(alive) { ++*_alive; }
    Sentinel(const Sentinel&) = delete;
    Sentinel& operator=(const Sentinel&) = delete;
    ~Sentinel() { --*_alive; }

private:
    int* _alive;
};

}  // namespace Velmora::Runtime::Testing
