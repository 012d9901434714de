#include "engine/platform/web/BrowserPlatform.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "engine/platform/web/BrowserPhone.h"

namespace Engine {

bool BrowserPlatform::ShowMessageBox(std::string_view title, std::string_view message, std::string_view,
                                     std::string_view cancelText) {
    // The browser's dialogs name their own buttons; a box without Cancel is an alert.
    const std::string text = std::string(title) + "\n\n" + std::string(message);
    return EM_ASM_INT(
               {
                   var text = UTF8ToString($0);
                   if (!$1) {
                       window.alert(text);
                       return 1;
                   }
                   return window.confirm(text) ? 1 : 0;
               },
               text.c_str(), cancelText.empty() ? 0 : 1) == 1;
}

bool BrowserPlatform::OpenUrl(const std::string& url) {
    // A new tab, with no way back to this page (noopener), so the game keeps its own. A
    // page the game wrote itself (Platform::OpenPage hands its file address) lives in
    // this page's own file system, which a tab cannot read: it opens as a copy in a blob.
    return EM_ASM_INT(
               {
                   try {
                       var address = UTF8ToString($0);
                       if (address.startsWith('file://')) {
                           var bytes = FS.readFile(decodeURIComponent(address.substring(7)));
                           address = URL.createObjectURL(new Blob([bytes], {
                               type:
                                   'text/html;charset=utf-8'
                           }));
                       }
                       window.open(address, '_blank', 'noopener');
                       return 1;
                   } catch (e) {
                       return 0;
                   }
               },
               url.c_str()) == 1;
}

float BrowserPlatform::DisplayDensity() {
    const double ratio = emscripten_get_device_pixel_ratio();
    return ratio > 0 ? static_cast<float>(ratio) : 1.0f;
}

bool BrowserPlatform::SetClipboardText(const std::string& text) {
    // The asynchronous clipboard where the page may use it (a secure origin); the older
    // copy command of a selected text field otherwise.
    return EM_ASM_INT(
               {
                   var text = UTF8ToString($0);
                   if (navigator.clipboard && navigator.clipboard.writeText) {
                       navigator.clipboard.writeText(text).catch(
                           function(e) { console.warn('The clipboard did not take the text: ' + e); });
                       return 1;
                   }
                   var field = document.createElement('textarea');
                   field.value = text;
                   field.setAttribute('readonly', 'readonly');
                   field.style.position = 'fixed';
                   field.style.opacity = '0';
                   document.body.appendChild(field);
                   field.select();
                   var copied = false;
                   try {
                       copied = document.execCommand('copy');
                   } catch (e) {
                   }
                   document.body.removeChild(field);
                   return copied ? 1 : 0;
               },
               text.c_str()) == 1;
}

bool BrowserPlatform::ShareText(const std::string& text) { return BrowserPhone::Share(text); }

bool BrowserPlatform::CanShareText() { return BrowserPhone::CanShare(); }

bool BrowserPlatform::HasKeyboard() {
    return EM_ASM_INT({
               if (!self.matchMedia) return 1;
               return matchMedia('(any-pointer: fine)').matches || !matchMedia('(any-pointer: coarse)').matches ? 1 : 0;
           }) == 1;
}

}  // namespace Engine
