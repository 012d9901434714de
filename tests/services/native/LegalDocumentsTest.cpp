// The terms of use and the privacy policy as the game's own pages: the page made from a
// table's text (escaped, its headings, lists and paragraphs), written in the player's
// language and opened, and a failed write told without opening anything.
#include "services/native/LegalDocuments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/storage/TempFolder.h"

using Tovera::NativeUtils::LegalDocuments;

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(LegalDocuments, ThePageIsTheTextEscapedInHeadingsListsAndParagraphs) {
    const std::string html = LegalDocuments::PageHtml(
        "Terms & <you>", "Intro with <b>markup</b>.\n\n## What \"we\" keep\n\n- one\n- two & three\n\nLast.\n", "de");
    EXPECT_NE(html.find("<html lang=\"de\">"), std::string::npos);
    EXPECT_NE(html.find("<title>Terms &amp; &lt;you&gt;</title>"), std::string::npos);
    EXPECT_NE(html.find("<h1>Terms &amp; &lt;you&gt;</h1>"), std::string::npos);
    EXPECT_NE(html.find("<p>Intro with &lt;b&gt;markup&lt;/b&gt;.</p>"), std::string::npos) << "no markup from a table";
    EXPECT_NE(html.find("<h2>What &quot;we&quot; keep</h2>"), std::string::npos);
    EXPECT_NE(html.find("<ul>\n<li>one</li>\n<li>two &amp; three</li>\n</ul>"), std::string::npos);
    EXPECT_NE(html.find("<p>Last.</p>"), std::string::npos);
    EXPECT_EQ(html.find("color"), std::string::npos) << "the page sets no colours of its own";
}

struct Opened {
    std::string language = "de";
    std::vector<std::filesystem::path> pages;
    bool answer = true;
};

LegalDocuments Documents(const std::filesystem::path& folder, Opened& opened) {
    return LegalDocuments(
        folder, [](std::string_view key) { return "[" + std::string(key) + "]"; }, [&opened] { return opened.language; },
        [&opened](const std::filesystem::path& page) {
            opened.pages.push_back(page);
            return opened.answer;
        });
}

TEST(LegalDocuments, OpensEachDocumentAsAPageInThePlayersLanguage) {
    Tests::TempFolder folder;
    Opened opened;
    const LegalDocuments documents = Documents(folder.Path(), opened);
    EXPECT_TRUE(documents.Open(LegalDocuments::PrivacyLinkId));
    opened.language = "pt";
    EXPECT_TRUE(documents.Open(LegalDocuments::TermsLinkId));
    EXPECT_TRUE(documents.Open(LegalDocuments::TermsLinkId)) << "opened again, the page is written anew";
    ASSERT_EQ(opened.pages.size(), 3u);
    EXPECT_EQ(opened.pages[0], std::filesystem::absolute(folder / "documents" / "privacy_policy.de.html"));
    EXPECT_EQ(opened.pages[1], std::filesystem::absolute(folder / "documents" / "terms_of_use.pt.html"));
    EXPECT_NE(Read(opened.pages[0]).find("<h1>[legal.privacy.title]</h1>"), std::string::npos);
    EXPECT_NE(Read(opened.pages[1]).find("<p>[legal.terms.body]</p>"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "documents"), {}), 2) << "no temporaries left";

    // A language code cannot reach outside the folder.
    opened.language = "../../x";
    EXPECT_TRUE(documents.Open(LegalDocuments::TermsLinkId));
    EXPECT_EQ(opened.pages.back().parent_path(), std::filesystem::absolute(folder / "documents"));

    opened.pages.clear();
    EXPECT_FALSE(documents.Open("https://example.org/terms")) << "only the two documents";
    EXPECT_TRUE(opened.pages.empty());
    opened.answer = false;
    EXPECT_FALSE(documents.Open(LegalDocuments::PrivacyLinkId)) << "a browser that did not open it is told";
    EXPECT_THROW(LegalDocuments(
                     folder.Path(), nullptr, [] { return std::string("en"); }, [](auto&) { return true; }),
                 Engine::ArgumentNullException);
}

// A data folder that cannot take the page: nothing opens and the game goes on.
TEST(LegalDocuments, APageThatCannotBeWrittenIsToldAndNothingOpens) {
    Tests::TempFolder folder;
    std::ofstream(folder / "documents") << "a file where the folder would be";
    Opened opened;
    EXPECT_FALSE(Documents(folder.Path(), opened).Open(LegalDocuments::TermsLinkId));
    EXPECT_TRUE(opened.pages.empty());
    EXPECT_EQ(Read(folder / "documents"), "a file where the folder would be") << "what was there is kept";
}

}  // namespace
