#include "engine/platform/HeadlessPlatform.h"

namespace Engine {

void HeadlessPlatform::MinimizeWindow() { _calls.push_back({"MinimizeWindow", {}}); }

void HeadlessPlatform::RaiseWindow() { _calls.push_back({"RaiseWindow", {}}); }

bool HeadlessPlatform::ShowMessageBox(std::string_view title, std::string_view message, std::string_view okText,
                                      std::string_view cancelText) {
    _calls.push_back(
        {"ShowMessageBox", {std::string(title), std::string(message), std::string(okText), std::string(cancelText)}});
    return messageBoxAnswer;
}

bool HeadlessPlatform::ShareText(const std::string& text) {
    if (!shareSheet) return false;
    _calls.push_back({"ShareText", {text}});
    return true;
}

bool HeadlessPlatform::SetClipboardText(const std::string& text) {
    _calls.push_back({"SetClipboardText", {text}});
    return clipboardAnswer;
}

bool HeadlessPlatform::OpenUrl(const std::string& url) {
    _calls.push_back({"OpenUrl", {url}});
    return true;
}

}  // namespace Engine
