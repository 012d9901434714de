#include "ui/framework/navigation/UiManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "ui/framework/support/FrameworkTestScene.h"

namespace {

using FrameworkTest::DerivedWindow;
using FrameworkTest::Log;
using FrameworkTest::TestView;
using FrameworkTest::TestWindow;
using Tovera::UI::Interfaces::IWindowController;
using Tovera::UI::Interfaces::WindowTransition;
using W1 = TestWindow<1>;
using W2 = TestWindow<2>;
using W3 = TestWindow<3>;

class UiManager : public ::testing::Test, public FrameworkTest::FrameworkTestScene {
protected:
    // Records the manager's events into the log, in order with the windows' hooks.
    void WatchEvents() {
        ui->WindowChanged.Add(
            [this](IWindowController* w) { log.push_back("WindowChanged(" + (w ? w->WindowId() : "none") + ")"); });
        ui->WindowClosing.Add([this](IWindowController& w) { log.push_back("WindowClosing(" + w.WindowId() + ")"); });
        ui->BeforeRootDestroying.Add([this] { log.push_back("BeforeRootDestroying"); });
    }
    static bool Shown(const Tovera::UI::WindowBase::AWindowView* view) { return view && view->GetCanvas()->Enabled(); }
};

TEST_F(UiManager, BackWithNoWindowReturnsFalseAndRaisesNothing) {
    WatchEvents();
    EXPECT_FALSE(ui->Back());
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(ui->CurrentWindow(), nullptr);
}

TEST_F(UiManager, BackOnTheLastWindowLeavesNone) {
    auto w1 = ui->Open<W1>(WindowTransition::None);
    WatchEvents();
    Take();
    // Back without an argument animates the close. The count and WindowChanged(none) are already
    // settled when it returns, while W1 is disposed only after the animation.
    EXPECT_TRUE(ui->Back());
    EXPECT_EQ(Take(), (Log{"WindowClosing(window_1)", "W1.OnUnSubscribe", "W1.view.OnUnSubscribe", "W1.Close(t,anim)",
                           "WindowChanged(none)"}));
    EXPECT_EQ(ui->CurrentWindow(), nullptr);
    EXPECT_EQ(ui->WindowsCount(), 0);
    Advance(0.5f);
    EXPECT_TRUE(w1->disposed);
}

// The call order of a full-screen window opened over another with AnimateOpening and
// closed again with Back(AnimateClosing).
TEST_F(UiManager, FullWindowLifecycleRunsInOrder) {
    ui->Open<W1>(WindowTransition::None);
    WatchEvents();
    Take();
    auto w2 = ui->Open<W2>();
    EXPECT_EQ(Take(),
              (Log{"W2.constructed", "W2.view.OnInitialized", "W2.OnInitialize", "W1.OnUnSubscribe", "W1.view.OnUnSubscribe",
                   "W2.BeforeShow", "W2.Show(t,anim)", "WindowChanged(window_2)", "W2.OnOpened"}));
    Advance(0.5f);
    EXPECT_EQ(Take(), (Log{"W1.Close(f,now)", "W2.view.OnSubscribe", "W2.OnSubscribe"}));

    EXPECT_TRUE(ui->Back());
    EXPECT_EQ(Take(), (Log{"WindowClosing(window_2)", "W2.OnUnSubscribe", "W2.view.OnUnSubscribe", "W1.BeforeShow",
                           "W1.Show(f,now)", "W2.Close(t,anim)", "WindowChanged(window_1)"}));
    Advance(0.5f);
    EXPECT_EQ(Take(), (Log{"W2.Dispose", "W1.view.OnSubscribe", "W1.OnSubscribe"}));
    EXPECT_TRUE(w2->disposed);
}

TEST_F(UiManager, FullWindowClosesTheOneBelowOnlyAfterSlidingIn) {
    auto w1 = ui->Open<W1>(WindowTransition::None);
    auto w2 = ui->Open<W2>();
    // At 0.2 s the slide is still running, so neither window is subscribed; the further 0.3 s
    // takes it past its end.
    Advance(0.2f);
    EXPECT_TRUE(Shown(w1->View())) << "the window below stays visible while the new one slides in";
    EXPECT_FALSE(w1->subscribed);
    EXPECT_FALSE(w2->subscribed);
    Advance(0.3f);
    EXPECT_FALSE(Shown(w1->View()));
    EXPECT_TRUE(Shown(w2->View()));
    EXPECT_TRUE(w2->subscribed);
    EXPECT_FLOAT_EQ(w2->View()->frame->LocalPosition().x, 0.0f);
}

TEST_F(UiManager, PopupLeavesTheWindowBelowVisibleAndGivesItBackAfterClosing) {
    auto w1 = ui->Open<W1>(WindowTransition::None);
    auto popup = ui->Open<W2>(true, WindowTransition::AnimateOpening);
    Advance(0.5f);
    EXPECT_TRUE(Shown(w1->View()));
    EXPECT_FALSE(w1->subscribed);
    EXPECT_TRUE(popup->subscribed);

    Take();
    EXPECT_TRUE(ui->Back(WindowTransition::AnimateClosing));
    const Log atOnce = Take();
    EXPECT_NE(std::find(atOnce.begin(), atOnce.end(), "W1.BeforeShow"), atOnce.end());
    // The popup never hid W1, but going back still calls its BeforeShow and an instant Show.
    EXPECT_NE(std::find(atOnce.begin(), atOnce.end(), "W1.Show(f,now)"), atOnce.end());
    EXPECT_FALSE(w1->subscribed) << "subscribed only after the popup's close animation";
    Advance(0.5f);
    EXPECT_TRUE(w1->subscribed);
    EXPECT_TRUE(popup->disposed);
}

TEST_F(UiManager, SecondWindowOpenedDuringTheFirstsAnimationTakesOver) {
    ui->Open<W1>(WindowTransition::None);
    auto w2 = ui->Open<W2>();
    // W2's opening is still running here. Its completion later finds W3 on top and leaves W2
    // unsubscribed.
    auto w3 = ui->Open<W3>();
    Advance(0.5f);
    EXPECT_FALSE(w2->subscribed) << "no longer the top element when its animation finished";
    EXPECT_TRUE(w3->subscribed);
}

TEST_F(UiManager, BackKeyReachesOnlyTheTopWindow) {
    auto w1 = ui->Open<W1>(WindowTransition::None);
    auto popup = ui->Open<W2>(true, WindowTransition::None);
    // The popup alone gets the key, and its default handling goes back, taking the count from 2 to
    // 1. W1 is subscribed once the popup's close has ended.
    PressBack();
    EXPECT_EQ(w1->escapes, 0);
    EXPECT_EQ(popup->escapes, 1);
    EXPECT_EQ(ui->WindowsCount(), 1) << "the default back handling goes back";
    Advance(0.5f);
    EXPECT_TRUE(w1->subscribed);
}

TEST_F(UiManager, BackKeyWithOneWindowDoesNothingByDefault) {
    auto w1 = ui->Open<W1>(WindowTransition::None);
    // The key still reaches the window, but the default handling does not close the last one,
    // which also keeps its subscription.
    PressBack();
    EXPECT_EQ(w1->escapes, 1);
    EXPECT_EQ(ui->WindowsCount(), 1);
    EXPECT_TRUE(w1->subscribed);
}

TEST_F(UiManager, CloseByTypeRemovesAWindowFurtherDownAndReportsTheTop) {
    auto w1 = ui->Open<W1>(WindowTransition::None);
    auto w2 = ui->Open<W2>(WindowTransition::None);
    auto w3 = ui->Open<W3>(WindowTransition::None);
    WatchEvents();
    Take();
    EXPECT_TRUE(ui->Close<W1>());
    EXPECT_EQ(Take(),
              (Log{"WindowClosing(window_3)", "W1.OnUnSubscribe", "W1.view.OnUnSubscribe", "W1.Close(t,now)", "W1.Dispose"}))
        << "removed at once: no transition, no WindowChanged, the top untouched";
    EXPECT_TRUE(w3->subscribed);
    EXPECT_EQ(ui->WindowsCount(), 2);
    EXPECT_FALSE(ui->Close<DerivedWindow>()) << "no open window is exactly that class";
}

TEST_F(UiManager, OpeningWithoutAViewTemplateFailsBeforeAnythingIsPushed) {
    Tovera::UI::UiManagerSettings empty;
    // A second manager on the same root whose settings hold no view templates, so Open has to
    // throw before it pushes a window or raises WindowChanged.
    Tovera::UI::UiManager bare(*root, empty);
    int changes = 0;
    bare.WindowChanged.Add([&](IWindowController*) { ++changes; });
    EXPECT_THROW(bare.Open<W1>(), Engine::InvalidOperationException);
    EXPECT_EQ(bare.WindowsCount(), 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(UiManager, ViewsAreReusedUnlessDestroyedAfterClose) {
    auto first = ui->Open<W1>(WindowTransition::None);
    TestView<1>* view = first->View();
    ui->Back(WindowTransition::None);
    auto second = ui->Open<W1>(WindowTransition::None);
    EXPECT_NE(first, second) << "a controller is never reused";
    // The view outlives its closed controller and is handed to the next one of the same window
    // class.
    EXPECT_EQ(second->View(), view);

    view->SetDestroyAfterClose(true);
    ui->Back(WindowTransition::None);
    // Runs a frame so that the view's destruction is complete before W1 is opened again. The view
    // pointer must not be used from here on.
    scene.Frame();
    auto third = ui->Open<W1>(WindowTransition::None);
    EXPECT_NE(third->View(), nullptr);
    EXPECT_EQ(root->GetGameObject().GetComponentInChildren<TestView<1>>(), third->View());
    EXPECT_EQ(first->View(), nullptr) << "the old view object is gone";
}

// A window of a kind still sliding away when the next of its kind opens on the same view:
// the closing one is done (disposed, its close reported) before the new one sets the view
// up, and nothing of it runs later to undo what the new one did.
TEST_F(UiManager, AWindowOpenedOnAViewStillClosingWaitsForTheOldOneToBeDisposed) {
    ui->Open<W1>(WindowTransition::None);
    auto first = ui->Open<W2>(WindowTransition::None);
    int closed = 0;
    ui->Back(WindowTransition::AnimateClosing, [&closed] { ++closed; });
    Advance(0.1f);
    ASSERT_FALSE(first->disposed) << "still sliding away";
    Take();
    auto second = ui->Open<W2>();
    const Log log = Take();
    const auto disposed = std::find(log.begin(), log.end(), "W2.Dispose");
    const auto initialized = std::find(log.begin(), log.end(), "W2.OnInitialize");
    ASSERT_NE(disposed, log.end()) << "the closing window is disposed at once";
    EXPECT_LT(disposed, initialized);
    EXPECT_TRUE(first->disposed);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(second->View(), first->View());
    Advance(1.0f);
    EXPECT_EQ(closed, 1) << "the old close is reported once";
    EXPECT_TRUE(Shown(second->View()));
    EXPECT_TRUE(second->subscribed);
    EXPECT_FALSE(second->disposed);
}

TEST_F(UiManager, NewWindowsDrawAboveTheOthers) {
    auto w1 = ui->Open<W1>(WindowTransition::None);
    auto w2 = ui->Open<W2>(true, WindowTransition::None);
    ui->Back(WindowTransition::None);
    ui->Open<W2>(true, WindowTransition::None);
    scene.Frame();
    auto& parent = root->GetGameObject();
    const auto* view2 = &root->GetGameObject().GetComponentInChildren<TestView<2>>()->GetGameObject();
    // The last child of the root is drawn on top, so a reopened window has to end up at that
    // position.
    EXPECT_EQ(parent.GetChild(parent.ChildCount() - 1), view2);
    // W1 is still open beneath the popup; opening its class again brings the view held by w1 to
    // the end.
    ui->Open<W1>(true, WindowTransition::None);
    scene.Frame();
    EXPECT_EQ(parent.GetChild(parent.ChildCount() - 1), &w1->View()->GetGameObject());
}

TEST_F(UiManager, RootDestructionClosesEveryWindowFromTheTop) {
    auto w1 = ui->Open<W1>(WindowTransition::None);
    auto w2 = ui->Open<W2>(WindowTransition::None);
    WatchEvents();
    Take();
    scene.canvasObject->Destroy();
    scene.Frame();
    const Log expected{"BeforeRootDestroying",  "WindowClosing(window_2)", "W2.OnUnSubscribe",
                       "W2.view.OnUnSubscribe", "W2.Close(t,now)",         "W2.Dispose",
                       "W1.BeforeShow",         "W1.Show(f,now)",          "W1.view.OnSubscribe",
                       "W1.OnSubscribe",        "WindowClosing(window_1)", "W1.OnUnSubscribe",
                       "W1.view.OnUnSubscribe", "W1.Close(t,now)",         "W1.Dispose",
                       "WindowChanged(none)"};
    EXPECT_EQ(Take(), expected);
    EXPECT_EQ(ui->WindowsCount(), 0);
}

TEST_F(UiManager, SafeAreaIsConvertedToCanvasUnits) {
    Engine::Screen::Set(800, 1600, 2.0f, Engine::SafeAreaInsets{0, 80, 0, 40});
    Engine::UI::RectTransform::Of(*scene.canvasObject).SetSizeDelta({400, 800});
    scene.ui.SetScreenSizeOverride({800, 1600});
    const Engine::Rect safe = root->GetSafeArea();
    const Engine::Vector2 canvas = root->CanvasSize();
    // Pixels are scaled by canvas height over screen height. With a canvas 800 high, the inset of
    // 40 becomes 40 * 800 / 1600 = 20, and the height left after both insets is 1480 * 800 / 1600
    // = 740.
    EXPECT_FLOAT_EQ(safe.y, 40 * canvas.y / 1600);
    EXPECT_FLOAT_EQ(safe.height, (1600 - 120) * canvas.y / 1600);
    EXPECT_FLOAT_EQ(safe.width, canvas.x);
}

}  // namespace

// A higher layer's record, as the game's and the screens' extend the framework's.
struct LayerServices : Tovera::UI::WindowServices {
    int* extra = nullptr;
};

TEST_F(UiManager, AHigherLayersRecordKeepsItsFieldsAndAPlainOneReadsAsItWithThoseNull) {
    int extra = 0;
    bool started = false;
    LayerServices layer;
    layer.extra = &extra;
    layer.anyGameStartedThisSession = &started;
    ui->SetServices(layer);
    layer.extra = nullptr;  // the manager keeps its own copy
    const auto& handed = Tovera::UI::ServicesAs<LayerServices>(ui->Services());
    EXPECT_EQ(handed.extra, &extra);
    EXPECT_EQ(handed.anyGameStartedThisSession, &started);

    Tovera::UI::WindowServices plain;
    plain.anyGameStartedThisSession = &started;
    ui->SetServices(plain);
    const auto& widened = Tovera::UI::ServicesAs<LayerServices>(ui->Services());
    EXPECT_EQ(widened.extra, nullptr);
    EXPECT_EQ(widened.anyGameStartedThisSession, &started) << "the framework's fields are still there";

    // A nested manager (a window's pages) hands down the same record, not a cut copy.
    layer.extra = &extra;
    ui->SetServices(layer);
    Tovera::UI::UiManager nested(*root, settings);
    nested.ShareServices(*ui);
    EXPECT_EQ(Tovera::UI::ServicesAs<LayerServices>(nested.Services()).extra, &extra);
}
