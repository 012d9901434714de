#pragma once

// What the options window needs of a page of its nested stack: the localisation key of
// the page's title, shown in the window's title bar while the page is on top.

#include <string>

namespace UI::Windows {

class IOptionsPageController {
public:
    virtual ~IOptionsPageController() = default;
    virtual std::string TitleKey() const = 0;
};

}  // namespace UI::Windows
