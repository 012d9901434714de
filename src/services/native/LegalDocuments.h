#pragma once

// The terms of use and the privacy policy, shipped with the game: their texts are in the
// language tables ("legal.terms.title" and ".body", "legal.privacy.title" and ".body"),
// and opening one writes it as a plain HTML page in the player's language into the data
// folder ("documents/privacy_policy.de.html") and hands it to the system's browser
// (Engine::Platform::OpenPage in the game). So they open without a network and always say what this version of
// the game does.
//
//     Tovera::NativeUtils::LegalDocuments documents(dataFolder, texts, language, opener);
//     documents.Open(Tovera::NativeUtils::LegalDocuments::PrivacyLinkId);
//
// A body is blocks apart by an empty line: "## " opens a heading, lines that start with
// "- " make a list, anything else is a paragraph. The text is escaped, so a table can
// never put markup into the page; the page sets no colours of its own (the browser's).

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Tovera::NativeUtils {

class LegalDocuments {
public:
    // The documents' link ids, as the consent text and the about page name them.
    static constexpr std::string_view TermsLinkId = "terms_of_use";
    static constexpr std::string_view PrivacyLinkId = "privacy_policy";
    static constexpr const char* FolderName = "documents";

    using TextSource = std::function<std::string(std::string_view key)>;
    using LanguageSource = std::function<std::string()>;
    using Opener = std::function<bool(const std::filesystem::path& page)>;

    // None of the three may be null (ArgumentNullException naming it).
    LegalDocuments(std::filesystem::path dataFolder, TextSource texts, LanguageSource language, Opener opener);

    static bool IsDocument(std::string_view linkId) { return linkId == TermsLinkId || linkId == PrivacyLinkId; }

    // Writes the document's page in the player's language and opens it; false (logged)
    // for an id that is no document, a page that could not be written, or an opener
    // that failed.
    bool Open(std::string_view linkId) const;
    // Where Open writes the page of linkId in language.
    std::filesystem::path PagePath(std::string_view linkId, const std::string& language) const;

    static std::string PageHtml(std::string_view title, std::string_view body, std::string_view language);

private:
    std::filesystem::path _dataFolder;
    TextSource _texts;
    LanguageSource _language;
    Opener _opener;
};

}  // namespace Tovera::NativeUtils
