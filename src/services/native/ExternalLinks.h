#pragma once

// The addresses of the pages the game opens in the browser, read from the packaged
// "links.json": the store page the rate-us flow opens, the maker's developer page, the
// privacy policy and the terms of use.
//
//     const auto& links = Tovera::NativeUtils::ExternalLinks::Packaged();
//     Engine::Platform::OpenUrl(links.privacyPolicy);
//
// Every member is required and must be an http or https address; anything else is a
// FormatException naming the member.

#include <string>
#include <string_view>

namespace Tovera::NativeUtils {

struct ExternalLinks {
    static constexpr const char* ResourceName = "links.json";

    std::string storePage;      // "store_page"
    std::string developerPage;  // "developer_page"
    std::string privacyPolicy;  // "privacy_policy"
    std::string termsOfUse;     // "terms_of_use"

    static ExternalLinks Parse(std::string_view json);
    // The packaged file, read once.
    static const ExternalLinks& Packaged();
};

}  // namespace Tovera::NativeUtils
