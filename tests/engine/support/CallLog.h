#pragma once

// Test helpers for the engine runtime: a component that records its life-cycle calls
// into a shared list ("Name.Hook"), so a test asserts on the whole sequence, and a log
// capture that collects error and warning lines while it lives.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace EngineTest {

using Calls = std::vector<std::string>;

class Recorder : public Engine::Component {
public:
    Recorder(Calls& calls, std::string tag) : _calls(calls), _tag(std::move(tag)) {}

    // Optional actions run inside a hook, to change the tree from there.
    std::function<void()> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationFocus(bool f) override { _calls.push_back(_tag + (f ? ".Focus(1)" : ".Focus(0)")); }
    void OnApplicationPause(bool p) override { _calls.push_back(_tag + (p ? ".Pause(1)" : ".Pause(0)")); }

private:
    void Note(const char* hook, const std::function<void()>& action) {
        _calls.push_back(_tag + "." + hook);
        // A copy, so an action may clear or replace itself.
        if (auto run = action) run();
    }
    Calls& _calls;
    std::string _tag;
};

class LogCapture {
public:
    LogCapture() {
        _handle = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view line) {
            if (level != Engine::LogLevel::Information) lines.emplace_back(line);
        });
    }
    ~LogCapture() { Engine::Log::RemoveSink(_handle); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;

private:
    Engine::Log::SinkHandle _handle;
};

}  // namespace EngineTest
