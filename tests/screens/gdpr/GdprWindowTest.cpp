// The consent window driven as a player would: taps at the places its links and buttons
// are drawn, the back key, and a splash and an advert layer drawn over the windows.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "localization/LocalizationSettings.h"
#include "screens/gdpr/GdprWindowController.h"
#include "services/native/LegalDocuments.h"
#include "themes/ColorKeys.h"
#include "ui/framework/support/FrameworkTestScene.h"
#include "ui/framework/support/OffscreenScreenshot.h"
#include "ui/framework/support/PopupServices.h"

namespace {

using Tovera::UI::DialogResult;
using UI::Windows::GdprWindowController;
using UI::Windows::GdprWindowView;

class GdprWindowTest : public ::testing::Test,
                       protected FrameworkTest::PopupServices,
                       public FrameworkTest::FrameworkTestScene,
                       protected FrameworkTest::OffscreenScreenshot {
protected:
    GdprWindowTest() {
        ServeTree(*scene.canvasObject);
        auto fake = std::make_unique<Engine::HeadlessPlatform>();
        platform = fake.get();
        previous = Engine::Platform::SetBackend(std::move(fake));
        ui.reset();
        settings.Add<GdprWindowView>("GdprWindow");
        ui = std::make_unique<Tovera::UI::UiManager>(*root, settings);
        Tovera::UI::WindowServices services;
        services.documents = &documents;
        ui->SetServices(services);
        ui->Open<FrameworkTest::TestWindow<1>>(Tovera::UI::Interfaces::WindowTransition::None);
    }
    ~GdprWindowTest() override { Engine::Platform::SetBackend(std::move(previous)); }

    void Open() {
        Tovera::UI::PopupWindowBaseSettings popup;
        popup.OnClose = [this](DialogResult r) { answers.push_back(r); };
        ui->Open<GdprWindowController, Tovera::UI::PopupWindowBaseSettings>(popup, true);
        view = ui->CurrentWindow()->ViewTransform()->GetComponent<GdprWindowView>();
        Advance(0.5f);
    }

    // A full-screen layer over the windows, as the splash and the house adverts are.
    void CoverWithLayer(const char* name, int order) {
        auto* layer = Engine::GameObject::Create(name);
        layer->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(order);
        auto* cover = Engine::GameObject::Create("Cover", layer);
        Engine::UI::RectTransform::Of(*cover).Set(Engine::UI::AnchorPreset::StretchAll);
        cover->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color::FromBytes(0, 200, 0));
        scene.ui.UpdateLayout();
    }

    // Taps the place on a page's text where the link with that identifier is drawn.
    void TapLink(Engine::UI::Label& text, const std::string& id) {
        scene.ui.UpdateLayout();
        const auto corners = Engine::UI::RectTransform::Of(text.GetGameObject()).GetWorldCorners();
        for (float y = corners[0].y + 1; y < corners[2].y; y += 2)
            for (float x = corners[0].x + 1; x < corners[2].x; x += 2)
                if (text.FindLinkAt({x, y}) == id) {
                    const Engine::Vector2 screen{x, scene.ui.ScreenSize().y - y};
                    scene.events.BeginFrame();
                    scene.Tap(screen);
                    scene.runtime.Tick(1.0f / 60);
                    return;
                }
        FAIL() << "no link " << id << " in " << text.Text();
    }

    void Key(Engine::Key key) {
        scene.events.BeginFrame();
        scene.events.KeyDown(key);
        scene.runtime.Tick(1.0f / 60);
    }
    std::string TopId() const { return ui->CurrentWindow() ? ui->CurrentWindow()->WindowId() : "none"; }
    int OpenedUrls() const {
        int n = 0;
        for (const auto& call : platform->Calls()) n += call.name == "OpenUrl";
        return n;
    }

    Engine::HeadlessPlatform* platform = nullptr;
    std::unique_ptr<Engine::PlatformBackend> previous;
    Tests::TempFolder data;
    // The pages the documents were opened at.
    std::vector<std::filesystem::path> pages;
    Tovera::NativeUtils::LegalDocuments documents{data.Path(),
                                                  [this](std::string_view key) { return localization.GetText(std::string(key)); },
                                                  [this] { return localization.CurrentLanguage(); },
                                                  [this](const std::filesystem::path& page) {
                                                      pages.push_back(page);
                                                      return true;
                                                  }};
    GdprWindowView* view = nullptr;
    std::vector<DialogResult> answers;
};

TEST_F(GdprWindowTest, OkAcceptsAndCancelDeclinesEvenUnderTheSplashAndAnAdvertLayer) {
    struct Case {
        const char* name;
        bool ok;
        DialogResult expected;
    };
    for (const Case& c : {Case{"accept", true, DialogResult::Ok}, Case{"decline", false, DialogResult::Cancel}}) {
        SCOPED_TRACE(c.name);
        answers.clear();
        Open();
        CoverWithLayer("Splash", 100);
        CoverWithLayer("Adverts", 200);
        ASSERT_EQ(TopId(), "gdpr");
        TapOn((c.ok ? view->m_okButton : view->m_cancelButton)->GetGameObject());
        Advance(0.5f);
        EXPECT_EQ(answers, std::vector<DialogResult>{c.expected});
        EXPECT_EQ(TopId(), "window_1");
    }
}

TEST_F(GdprWindowTest, IsDrawnOverTheSplash) {
    Open();
    CoverWithLayer("Splash", 100);
    SaveFrame(scene.ui, "gdpr_over_splash");
    ExpectNear(PixelIn(view->m_okButton->GetGameObject(), {0.5f, 0.1f}), themes.GetColor(ColorThemes::ColorKeys::PopupOkButton),
               "the Accept button");
    ExpectNear(PixelIn(*view->m_page1, {0.99f, 0.5f}), themes.GetColor(ColorThemes::ColorKeys::Surface), "the card");
}

TEST_F(GdprWindowTest, TheBackKeyChangesNothing) {
    Open();
    PressBack();
    PressBack();
    Advance(0.5f);
    EXPECT_EQ(TopId(), "gdpr");
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(view->m_page1->ActiveSelf());
}

TEST_F(GdprWindowTest, ThePage2LinkTurnsThePageAndItsBackButtonReturnsWithoutClosing) {
    Open();
    TapLink(*view->m_page1Text, GdprWindowView::Page2LinkId);
    EXPECT_TRUE(view->Page2Shown());
    EXPECT_FALSE(view->m_page1->ActiveSelf());
    EXPECT_EQ(OpenedUrls(), 0) << "no external page for page_2";
    TapOn(view->m_page2BackButton->GetGameObject());
    EXPECT_FALSE(view->Page2Shown());
    EXPECT_TRUE(view->m_page1->ActiveSelf());
    EXPECT_EQ(TopId(), "gdpr");
    EXPECT_TRUE(answers.empty());
    // Ok is answered from page 2 as well.
    TapLink(*view->m_page1Text, GdprWindowView::Page2LinkId);
    TapOn(view->m_okButton->GetGameObject());
    EXPECT_EQ(answers, std::vector<DialogResult>{DialogResult::Ok});
}

// The documents open as the game's own pages in the player's language, never as an
// address from the text, and the window stays.
TEST_F(GdprWindowTest, TheTermsAndPolicyLinksOpenTheShippedPagesAndLeaveTheWindow) {
    Open();
    using Tovera::NativeUtils::LegalDocuments;
    for (const std::string_view id : {LegalDocuments::TermsLinkId, LegalDocuments::PrivacyLinkId}) {
        SCOPED_TRACE(id);
        pages.clear();
        platform->ClearCalls();
        TapLink(*view->m_page1Text, std::string(id));
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0], std::filesystem::absolute(documents.PagePath(id, "en")));
        EXPECT_TRUE(std::filesystem::is_regular_file(pages[0]));
        EXPECT_EQ(OpenedUrls(), 0) << "no address is opened for a document";
        EXPECT_EQ(TopId(), "gdpr");
        EXPECT_TRUE(view->m_page1->ActiveSelf());
    }
    // Page 2 carries the same links, and they open the same pages.
    TapLink(*view->m_page1Text, GdprWindowView::Page2LinkId);
    pages.clear();
    TapLink(*view->m_page2Text, std::string(LegalDocuments::PrivacyLinkId));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].filename(), "privacy_policy.en.html");
    EXPECT_TRUE(answers.empty());
}

// The keyboard answers too: Tab walks the focus over the window's buttons (only those of
// the consent window, not the window under it), Enter or Space presses the focused one.
TEST_F(GdprWindowTest, TabMovesTheFocusOverItsButtonsAndEnterOrSpacePressesIt) {
    for (Engine::Key press : {Engine::Key::Enter, Engine::Key::Space}) {
        answers.clear();
        Open();
        CoverWithLayer("Splash", 100);
        std::vector<Engine::GameObject*> focused;
        for (int i = 0; i < 4; ++i) {
            Key(Engine::Key::Tab);
            focused.push_back(scene.events.CurrentSelected());
        }
        auto* cancel = &view->m_cancelButton->GetGameObject();
        auto* ok = &view->m_okButton->GetGameObject();
        for (auto* object : focused) {
            ASSERT_NE(object, nullptr);
            EXPECT_TRUE(object == cancel || object == ok || object->GetComponentInParent<GdprWindowView>() == view)
                << object->Name() << " is not the consent window's";
        }
        for (int i = 0; i < 8 && scene.events.CurrentSelected() != ok; ++i) Key(Engine::Key::Tab);
        ASSERT_EQ(scene.events.CurrentSelected(), ok) << "Tab reaches Accept";
        Key(press);
        Advance(0.5f);
        EXPECT_EQ(answers, std::vector<DialogResult>{DialogResult::Ok});
        EXPECT_EQ(TopId(), "window_1");
    }
}

// A player without a mouse reads the terms too: each link of the text is a Tab stop,
// framed where the link is, and Enter opens its page.
TEST_F(GdprWindowTest, TabReachesEachLinkOfTheTextAndEnterOpensIt) {
    Open();
    std::vector<std::string> opened;
    Engine::GameObject* learnMore = nullptr;
    for (int i = 0; i < 8; ++i) {
        Key(Engine::Key::Tab);
        Engine::GameObject* at = scene.events.CurrentSelected();
        ASSERT_NE(at, nullptr);
        if (at->Parent() != &view->m_page1Text->GetGameObject()) continue;
        // The stop lies over its link's own words.
        const auto corners = Engine::UI::RectTransform::Of(*at).GetWorldCorners();
        const std::string under = view->m_page1Text->FindLinkAt((corners[0] + corners[2]) * 0.5f);
        if (under == "page_2") {
            learnMore = at;  // turns the page: pressed last
            continue;
        }
        pages.clear();
        Key(Engine::Key::Enter);
        ASSERT_EQ(pages.size(), 1u) << under;
        EXPECT_EQ(pages[0], std::filesystem::absolute(documents.PagePath(under, "en")));
        if (std::find(opened.begin(), opened.end(), under) == opened.end()) opened.push_back(under);
    }
    std::sort(opened.begin(), opened.end());
    std::vector<std::string> expected{std::string(Tovera::NativeUtils::LegalDocuments::TermsLinkId),
                                      std::string(Tovera::NativeUtils::LegalDocuments::PrivacyLinkId)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(opened, expected);
    ASSERT_NE(learnMore, nullptr) << "\"Learn more\" is no Tab stop";
    while (scene.events.CurrentSelected() != learnMore) Key(Engine::Key::Tab);
    Key(Engine::Key::Enter);
    Advance(0.5f);
    EXPECT_TRUE(view->m_page2->ActiveSelf()) << "Enter on \"Learn more\" turns the page as a tap does";
    EXPECT_EQ(TopId(), "gdpr");
    EXPECT_TRUE(answers.empty());
}

// The window follows the window's size while open: its buttons stay inside and answer.
TEST_F(GdprWindowTest, AResizeWhileOpenKeepsItsButtonsOnScreenAndWorking) {
    Open();
    for (auto [w, h] : {std::pair{1280, 800}, std::pair{320, 568}, std::pair{400, 800}}) {
        Engine::Screen::Set(w, h, 1.0f);
        scene.Frame();
        for (auto* button : {view->m_okButton, view->m_cancelButton}) {
            const auto corners = Engine::UI::RectTransform::Of(button->GetGameObject()).GetWorldCorners();
            EXPECT_GE(corners[0].x, 0) << w;
            EXPECT_GE(corners[0].y, 0) << w;
            EXPECT_LE(corners[2].x, w) << w;
            EXPECT_LE(corners[2].y, h) << w;
        }
    }
    TapOn(view->m_cancelButton->GetGameObject());
    EXPECT_EQ(answers, std::vector<DialogResult>{DialogResult::Cancel});
}

// Every language ships both documents, written out, with headings and lists the page shows.
TEST(LegalDocumentTexts, EveryLanguageHasBothDocuments) {
    for (const char* language : {"en", "de", "es", "ru", "pt"}) {
        SCOPED_TRACE(language);
        Localization::LocalizationManager localization(Localization::LocalizationSettings::FromResource(), std::string(language));
        ASSERT_EQ(localization.CurrentLanguage(), language);
        for (const char* key : {"legal.privacy", "legal.terms"}) {
            const std::string title = localization.GetText(std::string(key) + ".title");
            const std::string body = localization.GetText(std::string(key) + ".body");
            EXPECT_NE(title.find("Quenda"), std::string::npos) << key;
            const std::string html = Tovera::NativeUtils::LegalDocuments::PageHtml(title, body, language);
            EXPECT_GE(std::count(body.begin(), body.end(), '#'), 8) << key << " has its headings";
            EXPECT_NE(html.find("<h2>"), std::string::npos) << key;
        }
    }
}

}  // namespace
