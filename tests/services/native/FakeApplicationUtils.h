#pragma once

// A recording stand-in for the application utilities: answers come from its public
// fields, calls are counted, dialogs are kept so a test can answer them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/native/IApplicationUtils.h"

namespace QuendaTests {

class FakeNativeDialog final : public Tovera::NativeUtils::INativeDialogBuilder {
public:
    INativeDialogBuilder& SetMessage(const std::string& text) override {
        message = text;
        return *this;
    }
    INativeDialogBuilder& SetPositiveButton(const std::string& text) override {
        positive = text;
        return *this;
    }
    INativeDialogBuilder& SetNegativeButton(const std::string& text) override {
        negative = text;
        return *this;
    }
    INativeDialogBuilder& SetCanceledOnTouchOutside(bool value) override {
        cancelOnTouchOutside = value;
        return *this;
    }
    void Show(Completion onComplete) override {
        shown = true;
        completion = std::move(onComplete);
    }
    void Answer(Tovera::NativeUtils::NativeDialogResult result) {
        if (completion) completion(result);
    }

    std::string message, positive, negative;
    bool cancelOnTouchOutside = true;
    bool shown = false;
    Completion completion;
};

class FakeApplicationUtils final : public Tovera::NativeUtils::IApplicationUtils {
public:
    bool DarkThemeAvailable() override { return darkThemeAvailable; }
    std::future<bool> GetNotificationsEnabledAsync() override {
        // The promise is fulfilled before its future is handed out, so get() on it returns without
        // waiting.
        std::promise<bool> answer;
        answer.set_value(notificationsEnabled);
        return answer.get_future();
    }
    std::unique_ptr<Tovera::NativeUtils::INativeDialogBuilder> CreateNativeDialog() override {
        auto dialog = std::make_unique<FakeNativeDialog>();
        // The raw pointer stays valid only while the caller keeps the returned dialog alive, so
        // Answer must be called before that owner lets go.
        dialogs.push_back(dialog.get());
        return dialog;
    }
    void MoveBack() override { ++moveBackCalls; }
    bool HasVibrator() override { return hasVibrator; }
    void Vibrate(std::int64_t milliseconds) override { vibrations.push_back(milliseconds); }
    bool GetSystemDarkThemeEnabled() override { return systemDarkTheme; }

    bool darkThemeAvailable = true;
    bool notificationsEnabled = true;
    bool hasVibrator = true;
    bool systemDarkTheme = false;
    int moveBackCalls = 0;
    std::vector<std::int64_t> vibrations;
    std::vector<FakeNativeDialog*> dialogs;  // owned by whoever created them
};

}  // namespace QuendaTests
