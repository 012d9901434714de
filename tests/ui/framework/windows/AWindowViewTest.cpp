#include "ui/framework/windows/AWindowView.h"

#include <gtest/gtest.h>

#include "ui/framework/support/FrameworkTestScene.h"
#include "ui/framework/windows/AWindowAnimation.h"
#include "ui/framework/windows/DefaultWindowAnimation.h"
#include "ui/framework/windows/WindowTweens.h"

namespace {

using FrameworkTest::TestView;
using FrameworkTest::TestWindow;
using Tovera::UI::Interfaces::WindowTransition;

class AWindowView : public ::testing::Test, public FrameworkTest::FrameworkTestScene {
protected:
    template <int N>
    TestView<N>& ViewOf() {
        auto& view =
            root->GetViewOrSpawn(typeid(TestView<N>), [this](Engine::GameObject& parent) -> Tovera::UI::WindowBase::AWindowView& {
                for (const auto& t : settings.Views())
                    if (t.type == typeid(TestView<N>)) return t.spawn(parent);
                throw std::logic_error("no template");
            });
        return static_cast<TestView<N>&>(view);
    }
};

TEST_F(AWindowView, WithoutAnAnimationShowAndCloseFinishAtOnce) {
    auto& view = ViewOf<100>();
    ASSERT_EQ(view.Animation(), nullptr);
    // Both passes reuse one view, and no time is advanced: the count must be 1 when Show returns
    // and 2 when Close returns, even if animated is true.
    for (bool animated : {true, false}) {
        int finished = 0;
        view.Show(true, animated, [&] { ++finished; });
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(view.GetCanvas()->Enabled());
        view.Close(true, animated, [&] { ++finished; });
        EXPECT_EQ(finished, 2);
        EXPECT_FALSE(view.GetCanvas()->Enabled());
    }
}

TEST_F(AWindowView, ShowWithoutAnimationLeavesTheFrameInPlaceAndReportsAtOnce) {
    auto& view = ViewOf<1>();
    // The frame is first moved away, so the check for 0 proves that Show puts it back.
    Tovera::UI::WindowBase::WindowTweens::SetLocalX(*view.frame, 120);
    int finished = 0;
    view.Show(true, false, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(view.frame->LocalPosition().x, 0.0f);
    EXPECT_FALSE(view.backdrop->Enabled()) << "the backdrop is off once the window is fully shown";
}

TEST_F(AWindowView, SlideInStartsOffTheRightEdgeAndEndsInPlace) {
    auto& view = ViewOf<1>();
    int finished = 0;
    view.Show(true, true, [&] { ++finished; });
    // The starting offset is compared with the frame's width, so the layout is brought up to date
    // before either is read.
    scene.ui.UpdateLayout();
    EXPECT_FLOAT_EQ(view.frame->LocalPosition().x, view.frame->Size().x);
    EXPECT_FLOAT_EQ(view.backdrop->GetColor().a, 0.0f);
    // The slide must still run at 0.2 s and be over at 0.2 + 0.3 = 0.5 s, which bounds its length
    // without fixing it.
    Advance(0.2f);
    EXPECT_EQ(finished, 0);
    EXPECT_GT(view.frame->LocalPosition().x, 0.0f);
    Advance(0.3f);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(view.frame->LocalPosition().x, 0.0f);
    EXPECT_FALSE(view.backdrop->Enabled());
}

TEST_F(AWindowView, InterruptedShowReportsOnlyTheClose) {
    auto& view = ViewOf<1>();
    int shown = 0, closed = 0;
    view.Show(true, true, [&] { ++shown; });
    Advance(0.1f);
    view.Close(false, true, [&] { ++closed; });
    // A full second gives a leftover show callback time to fire, so shown staying at 0 means it
    // was dropped and not merely late.
    Advance(1.0f);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(view.GetCanvas()->Enabled());
}

TEST_F(AWindowView, OnlyAPopDestroysAViewSetToGoAfterClosing) {
    auto& view = ViewOf<1>();
    view.SetDestroyAfterClose(true);
    view.Show(true, false);
    view.Close(false, false);
    scene.Frame();
    Engine::WeakRef<TestView<1>> watch(&view);
    EXPECT_TRUE(watch.IsAlive()) << "a window covered by another is never destroyed";
    // The first argument is what differs from the close above: true marks a pop, and only then
    // does the destroy setting take effect.
    view.Close(true, true);
    Advance(0.5f);
    EXPECT_FALSE(watch.IsAlive());
}

// Counts OnInitialized calls and exposes the protected root. The play methods drop their callback,
// so a view waiting for this animation would never be told that it finished.
class RecordingAnimation final : public Tovera::UI::WindowBase::AWindowAnimation {
public:
    void ShowImmediate() override {}
    void PlayShowAnimation(bool, Callback) override {}
    void CloseImmediate() override {}
    void PlayCloseAnimation(bool, Callback) override {}
    int initialized = 0;
    Tovera::UI::UiRoot* Root() const { return UIRoot; }

protected:
    void OnInitialized() override { ++initialized; }
};

TEST_F(AWindowView, AnimationKeepsItsFirstRoot) {
    auto* object = Engine::GameObject::Create("Animated", scene.canvasObject);
    auto* animation = object->AddComponent<RecordingAnimation>();
    auto* otherRoot = Engine::GameObject::Create("Other", scene.canvasObject)->AddComponent<Tovera::UI::UiRoot>();
    animation->Initialize(*root);
    // The second call must change nothing: the root stays the first one and OnInitialized isn't
    // run again.
    animation->Initialize(*otherRoot);
    EXPECT_EQ(animation->Root(), root);
    EXPECT_EQ(animation->initialized, 1);
}

TEST_F(AWindowView, ControllerWithoutItsViewHasNoTransform) {
    auto window = ui->Open<TestWindow<1>>(WindowTransition::None);
    ASSERT_NE(window->ViewTransform(), nullptr);
    window->ViewTransform()->Destroy();
    scene.Frame();
    EXPECT_EQ(window->ViewTransform(), nullptr);
    EXPECT_EQ(window->ViewType(), typeid(TestView<1>));
}

}  // namespace
