#include "ui/framework/popups/PopupWindowControllerBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/popups/ExitPopupWindowController.h"
#include "ui/framework/popups/GenericPopupWindowController.h"
#include "ui/framework/popups/PopupTextFitter.h"
#include "ui/framework/popups/StatisticsResetPopupController.h"
#include "ui/framework/popups/UiManagerExtensions.h"
#include "ui/framework/support/FrameworkTestScene.h"
#include "ui/framework/support/PopupServices.h"

namespace {

using FrameworkTest::TestWindow;
using Tovera::UI::DialogResult;
using Tovera::UI::GenericPopupWindowController;
using Tovera::UI::GenericPopupWindowSettings;
using Tovera::UI::UiManagerExtensions;
using Tovera::UI::Interfaces::WindowTransition;
using Buttons = Tovera::UI::PopupWindowViewBase::PopupButtons;
using W1 = TestWindow<1>;

// Services first, so they outlive the scene's views.
class PopupWindow : public ::testing::Test, protected FrameworkTest::PopupServices, public FrameworkTest::FrameworkTestScene {
protected:
    PopupWindow() { ServeTree(*scene.canvasObject); }
    std::shared_ptr<GenericPopupWindowController> OpenGeneric(Buttons buttons,
                                                              std::string messageKey = "game.no_hints.subtitle") {
        GenericPopupWindowSettings settings("test_popup", "game.no_hints.title", std::move(messageKey), buttons,
                                            [this](DialogResult r) { answers.push_back(r); });
        auto popup = UiManagerExtensions::OpenGenericPopup(*ui, settings);
        Advance(0.4f);
        return popup;
    }
    static Tovera::UI::GenericPopupWindowView& ViewOf(const GenericPopupWindowController& popup) {
        return *popup.ViewTransform()->GetComponent<Tovera::UI::GenericPopupWindowView>();
    }

    // This list is destroyed before the base class that holds the manager. Popups still open at
    // the end of a test therefore depend on removal giving no answer.
    std::vector<DialogResult> answers;
};

TEST_F(PopupWindow, BackKeyAnswersCancelWhenThereIsOneElseOk) {
    struct Case {
        Buttons buttons;
        DialogResult expected;
    };
    for (const Case& c : {Case{Buttons::Ok, DialogResult::Ok}, Case{Buttons::Both, DialogResult::Cancel},
                          Case{Buttons::Cancel, DialogResult::Cancel}}) {
        answers.clear();
        // Each case starts with W1 alone, so the popup brings the count to two and the back key
        // must bring it to one.
        ui->Open<W1>(WindowTransition::None);
        OpenGeneric(c.buttons);
        PressBack();
        // Comparing the whole list checks both the answer and that it came once.
        EXPECT_EQ(answers, std::vector<DialogResult>{c.expected}) << static_cast<int>(c.buttons);
        // The count is read before any further frames, so the popup must leave the stack as soon
        // as the key is handled and not when its animation ends.
        EXPECT_EQ(ui->WindowsCount(), 1);
        Advance(0.5f);
        // With the popup gone, this takes W1 off as well, so the next case begins from the same
        // state.
        ui->Back(WindowTransition::None);
    }
}

// Outside the card: nothing, unless the question says a look away keeps what the player had.
TEST_F(PopupWindow, ATapOutsideTheCardAnswersCancelOnlyWhereTheQuestionAsksForIt) {
    for (bool cancels : {false, true}) {
        SCOPED_TRACE(cancels);
        answers.clear();
        ui->Open<W1>(WindowTransition::None);
        GenericPopupWindowSettings settings("test_popup", "game.no_hints.title", "game.no_hints.subtitle", Buttons::Both,
                                            [this](DialogResult r) { answers.push_back(r); });
        settings.OutsideTapCancels = cancels;
        UiManagerExtensions::OpenGenericPopup(*ui, settings);
        Advance(0.4f);
        scene.ui.UpdateLayout();
        scene.events.BeginFrame();
        scene.Tap({2.0f, 2.0f});
        scene.runtime.Tick(1.0f / 60);
        EXPECT_EQ(answers, cancels ? std::vector<DialogResult>{DialogResult::Cancel} : std::vector<DialogResult>{});
        EXPECT_EQ(ui->WindowsCount(), cancels ? 1 : 2);
        Advance(0.5f);
        while (ui->WindowsCount() > 0) ui->Back(WindowTransition::None);
    }
}

TEST_F(PopupWindow, WithoutButtonsTheBackKeyFallsBackToGoingBack) {
    ui->Open<W1>(WindowTransition::None);
    auto popup = OpenGeneric(Buttons::None);
    const auto& view = ViewOf(*popup);
    // The view still has both button objects when none is wanted. They are switched off, not left
    // out, so the pointers can be used.
    EXPECT_FALSE(view.m_okButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.m_cancelButton->GetGameObject().ActiveSelf());
    PressBack();
    // With no button there is no answer to stand for the key, so the popup goes away without
    // calling back.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(ui->WindowsCount(), 1);
}

TEST_F(PopupWindow, InfoPopupShowsOneButtonInTheSingleButtonColours) {
    ui->Open<W1>(WindowTransition::None);
    auto popup = UiManagerExtensions::OpenGenericPopup(
        *ui, GenericPopupWindowSettings::Info("info", "common.ad_error.title", "common.ad_error.message"));
    const auto& view = ViewOf(*popup);
    EXPECT_TRUE(view.m_okButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.m_cancelButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(view._okButtonBgGraphic->Key(), ColorThemes::ColorKeys::PopupSingleButton);
    EXPECT_EQ(view._okButtonTextGraphic->Key(), ColorThemes::ColorKeys::PopupSingleButtonText);
    EXPECT_EQ(view.titleText(), "No video available");
    EXPECT_EQ(view.m_okButtonText->Text(), "OK");
    EXPECT_EQ(popup->WindowId(), "info");

    auto both = OpenGeneric(Buttons::Both);
    EXPECT_EQ(ViewOf(*both)._okButtonBgGraphic->Key(), ColorThemes::ColorKeys::PopupOkButton);
    EXPECT_EQ(ViewOf(*both)._cancelButtonBgGraphic->Key(), ColorThemes::ColorKeys::PopupCancelButton);
}

TEST_F(PopupWindow, EmptyMessageKeyHidesTheSubtitle) {
    ui->Open<W1>(WindowTransition::None);
    auto popup = OpenGeneric(Buttons::Ok, "");
    // An empty key switches the subtitle's object off and leaves the title showing.
    EXPECT_FALSE(ViewOf(*popup).m_subtitleText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ViewOf(*popup).m_titleText->GetGameObject().ActiveSelf());
}

TEST_F(PopupWindow, APopupAnswersOnceEvenWhenPressedAgainWhileClosing) {
    ui->Open<W1>(WindowTransition::None);
    auto popup = OpenGeneric(Buttons::Both);
    // The button is looked up once, before the first tap. Each tap runs one tick of 1/60 s, so the
    // second lands early in the closing animation, and the 0.5 s afterwards gives a second answer
    // time to appear.
    auto& ok = ViewOf(*popup).m_okButton->GetGameObject();
    TapOn(ok);
    TapOn(ok);  // the close animation is still playing
    Advance(0.5f);
    EXPECT_EQ(answers, std::vector<DialogResult>{DialogResult::Ok});
}

TEST_F(PopupWindow, AnswerArrivesAfterTheWindowBelowIsShownAndBeforeItIsSubscribed) {
    auto below = ui->Open<W1>(WindowTransition::None);
    // Both flags start at the opposite of what is expected, so a callback that never runs fails
    // the test.
    bool shown = false, subscribed = true;
    GenericPopupWindowSettings settings("p", "game.exit.title", "", Buttons::Both, [&](DialogResult) {
        // The state of the window below is read inside the callback, the one moment at which the
        // order of showing, answering and subscribing can be seen.
        shown = below->View()->GetCanvas()->Enabled();
        subscribed = below->subscribed;
    });
    auto popup = UiManagerExtensions::OpenGenericPopup(*ui, settings);
    Advance(0.4f);
    Take();
    TapOn(ViewOf(*popup).m_cancelButton->GetGameObject());
    // Nothing is advanced after the tap, so the answer must arrive within the tap's own tick,
    // while the closing animation has yet to run.
    EXPECT_TRUE(shown);
    EXPECT_FALSE(subscribed);
    Advance(0.4f);
    EXPECT_TRUE(below->subscribed);
}

TEST_F(PopupWindow, RemovedOtherwiseItGivesNoAnswer) {
    ui->Open<W1>(WindowTransition::None);
    OpenGeneric(Buttons::Both);
    // A true result shows that a popup was found and closed by its type. Destroying the canvas
    // afterwards covers the other way a popup can vanish without a press.
    EXPECT_TRUE(ui->Close<GenericPopupWindowController>(WindowTransition::None));
    scene.canvasObject->Destroy();
    scene.Frame();
    EXPECT_TRUE(answers.empty());
}

TEST_F(PopupWindow, DisposableViewsAreRebuiltAtTheNextOpening) {
    ui->Open<W1>(WindowTransition::None);
    auto first = OpenGeneric(Buttons::Ok);
    // A weak reference can be asked whether the view is alive without keeping it so. A plain
    // reference would dangle after the frame below.
    Engine::WeakRef<Tovera::UI::GenericPopupWindowView> firstView(&ViewOf(*first));
    ui->Back(WindowTransition::None);
    scene.Frame();
    EXPECT_FALSE(firstView.IsAlive());
    // The count covers the whole localization service, so one label left bound by the first view
    // would show here.
    EXPECT_EQ(localization.BondCount(), 0u) << "the view unbinds its labels when disposed";
    auto second = OpenGeneric(Buttons::Ok);
    EXPECT_NE(second->ViewTransform(), nullptr);
}

TEST_F(PopupWindow, AdErrorPopupReportsItsClosingWhateverTheAnswer) {
    ui->Open<W1>(WindowTransition::None);
    int closed = 0;
    auto popup = UiManagerExtensions::OpenAdErrorPopup(*ui, [&] { ++closed; });
    EXPECT_EQ(popup->WindowId(), "ad_error");
    Advance(0.4f);
    EXPECT_EQ(ViewOf(*popup).subtitleText(),
              "A video couldn't be loaded right now. Please check your internet connection and try again later.");
    // The back key stands in for a press on the button, and the counter proves the callback ran
    // once.
    PressBack();
    EXPECT_EQ(closed, 1);
    // The callback is optional, so closing must cope with an empty one.
    UiManagerExtensions::OpenAdErrorPopup(*ui);  // without a callback
    Advance(0.4f);
    EXPECT_NO_THROW(PressBack());
}

TEST_F(PopupWindow, ExitAndResetPopupsCarryTheirTexts) {
    ui->Open<W1>(WindowTransition::None);
    auto exit = ui->Open<Tovera::UI::ExitPopupWindowController, Tovera::UI::PopupWindowBaseSettings>({}, true);
    auto* exitView = exit->ViewTransform()->GetComponent<Tovera::UI::ExitPopupWindowView>();
    EXPECT_EQ(exit->WindowId(), "game_exit_popup");
    EXPECT_EQ(exitView->titleText(), "Leave this puzzle?");
    EXPECT_EQ(exitView->m_okButtonText->Text(), "Leave");
    EXPECT_EQ(exitView->m_cancelButtonText->Text(), "Keep playing");
    ui->Back(WindowTransition::None);

    auto reset = ui->Open<Tovera::UI::StatisticsResetPopupController, Tovera::UI::PopupWindowBaseSettings>({}, true);
    auto* resetView = reset->ViewTransform()->GetComponent<Tovera::UI::StatisticsResetPopupView>();
    EXPECT_EQ(reset->WindowId(), "statistics_reset_popup");
    EXPECT_EQ(resetView->titleText(), "Watch a short video to reset the statistics of this difficulty?");
    EXPECT_EQ(resetView->m_okButtonText->Text(), "<sprite=0 tint> Watch video");
    EXPECT_EQ(resetView->m_okButtonText->Sprites().size(), 1u);
    EXPECT_EQ(resetView->m_cancelButtonText->Text(), "Not now");

    localization.SetCurrentLanguage("de");
    EXPECT_EQ(resetView->m_okButtonText->Text(), "<sprite=0 tint> Video ansehen") << "bindings follow the language";
}

TEST_F(PopupWindow, CardGrowsWithItsTextsAndALongButtonLabelShrinksTheWholeRow) {
    localization.SetCurrentLanguage("ru");
    ui->Open<W1>(WindowTransition::None);
    auto reset = ui->Open<Tovera::UI::StatisticsResetPopupController, Tovera::UI::PopupWindowBaseSettings>({}, true);
    Advance(0.5f);
    scene.ui.UpdateLayout();
    auto* view = reset->ViewTransform()->GetComponent<Tovera::UI::StatisticsResetPopupView>();
    const auto title = Engine::UI::RectTransform::Of(view->m_titleText->GetGameObject()).GetWorldCorners();
    const auto buttons = Engine::UI::RectTransform::Of(*view->m_okButton->GetGameObject().Parent()).GetWorldCorners();
    const auto card = Engine::UI::RectTransform::Of(*view->m_titleText->GetGameObject().Parent()).GetWorldCorners();
    const auto& titleRect = Engine::UI::RectTransform::Of(view->m_titleText->GetGameObject());
    EXPECT_GE(titleRect.Size().y, view->m_titleText->PreferredSize(titleRect.Size().x).y - 1.0f)
        << "the title's rectangle holds all its wrapped lines";
    EXPECT_GE(title[0].y, buttons[1].y) << "the wrapped title ends above the buttons";
    EXPECT_LE(title[1].y, card[1].y) << "and starts inside the card";
    EXPECT_GE(view->m_titleText->Layout().LineCount(), 2);
    EXPECT_LT(view->m_okButtonText->FontSize(), 17.0f);
    EXPECT_GE(view->m_okButtonText->FontSize(), Tovera::UI::PopupTextFitter::MinimumButtonFontSize);
    EXPECT_FLOAT_EQ(view->m_cancelButtonText->FontSize(), view->m_okButtonText->FontSize())
        << "the buttons of one row share one size";
}

}  // namespace

// The exit popup's row in every language: both labels whole on their buttons at one size,
// the full size, since the row's width allows it once the longer label takes a wider
// button ("Keep playing" does not fit half the row even in English).
TEST_F(PopupWindow, TheExitRowSharesItsWidthByTheLabelsNeedsAtTheFullSize) {
    for (const char* language : {"en", "de", "es", "pt", "ru"}) {
        SCOPED_TRACE(language);
        localization.SetCurrentLanguage(language);
        ui->Open<W1>(WindowTransition::None);
        auto exit = ui->Open<Tovera::UI::ExitPopupWindowController, Tovera::UI::PopupWindowBaseSettings>({}, true);
        Advance(0.5f);
        scene.ui.UpdateLayout();
        auto* view = exit->ViewTransform()->GetComponent<Tovera::UI::ExitPopupWindowView>();
        const float pad = Tovera::UI::PopupTextFitter::ButtonTextPadding;
        for (auto [button, label] :
             {std::pair{view->m_okButton, view->m_okButtonText}, std::pair{view->m_cancelButton, view->m_cancelButtonText}}) {
            const float width = Engine::UI::RectTransform::Of(button->GetGameObject()).Size().x;
            EXPECT_LE(label->PreferredSize().x, width - 2 * pad + 0.5f) << label->Text();
            EXPECT_FLOAT_EQ(label->FontSize(), 17.0f) << label->Text();
        }
        const float ok = Engine::UI::RectTransform::Of(view->m_okButton->GetGameObject()).Size().x;
        const float cancel = Engine::UI::RectTransform::Of(view->m_cancelButton->GetGameObject()).Size().x;
        EXPECT_GT(cancel, ok) << "keep playing is the longer label";
        ui->Back(WindowTransition::None);
        ui->Back(WindowTransition::None);
        Advance(0.5f);
    }
}
