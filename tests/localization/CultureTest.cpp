#include "localization/Culture.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"

namespace {

using Localization::Culture;

TEST(Culture, SpellsTagsOneWay) {
    struct Case {
        const char* text;
        const char* name;
        const char* language;
    };
    for (const Case& c :
         {Case{"en", "en", "en"}, Case{"PT", "pt", "pt"}, Case{"pt-BR", "pt-BR", "pt"}, Case{"pt_br", "pt-BR", "pt"},
          Case{"zh-hant-tw", "zh-Hant-TW", "zh"}, Case{"es-419", "es-419", "es"}, Case{"fil", "fil", "fil"}}) {
        auto culture = Culture::TryParse(c.text);
        ASSERT_TRUE(culture) << c.text;
        EXPECT_EQ(culture->Name(), c.name) << c.text;
        EXPECT_EQ(culture->TwoLetterIsoLanguageName(), c.language) << c.text;
    }
}

TEST(Culture, RejectsWhatIsNoLanguageTag) {
    for (const char* text : {"", "e", "english", "e1", "pt-", "-pt", "pt-BRA", "pt-B1", "pt-BR-x", "de DE", "../en", "ru\n"}) {
        EXPECT_FALSE(Culture::TryParse(text)) << '"' << text << '"';
    }
    try {
        Culture::Parse("english");
        FAIL();
    } catch (const Engine::FormatException& e) {
        // The message has to quote the refused text.
        EXPECT_NE(std::string(e.what()).find("'english'"), std::string::npos) << e.what();
    }
}

}  // namespace
