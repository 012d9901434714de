#pragma once

// The addresses of the web pages the game opens in the browser, read from the packaged
// "links.json": the store page the rate-us flow opens and, where the maker has one, the
// developer page the about page's "More games" opens (without it the row is not shown).
// The terms of use and the privacy policy ship with the game (LegalDocuments).
//
//     const auto& links = Tovera::NativeUtils::ExternalLinks::Packaged();
//     if (!links.developerPage.empty()) Engine::Platform::OpenUrl(links.developerPage);
//
// The store page is required; a member that is there must be an http or https address;
// anything else is a FormatException naming the member.

#include <string>
#include <string_view>

namespace Tovera::NativeUtils {

struct ExternalLinks {
    static constexpr const char* ResourceName = "links.json";

    std::string storePage;      // "store_page"
    std::string developerPage;  // "developer_page", empty when the file has none

    static ExternalLinks Parse(std::string_view json);
    // The packaged file, read once.
    static const ExternalLinks& Packaged();
};

}  // namespace Tovera::NativeUtils
