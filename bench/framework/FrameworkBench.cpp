// Costs of the window framework's hot paths: refilling every bound label on a language
// change, a text lookup, a push and pop on the navigation stack, a theme switch that
// repaints themed graphics.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/ServiceScope.h"
#include "engine/ui/Image.h"
#include "localization/LocalizationManager.h"
#include "themes/QuendaThemesManager.h"
#include "themes/QuendaThemesProvider.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/navigation/NavigationStack.h"

namespace {

// Times the window framework under repeated switching: languages over bound labels, windows over a
// navigation stack, themes over coloured graphics. Each benchmark builds its manager and its
// listeners before the loop, then flips one state per pass. BenchLabel and BenchWindow do next to
// nothing themselves, so the time measured belongs to the framework around them. The theme
// benchmark also registers its manager process-wide and has to clear it at the end.
class BenchLabel : public Engine::Object {
public:
    void SetText(const std::string& value) { text = value; }
    std::string text;
};

void BM_LanguageChangeRefillsBoundLabels(benchmark::State& state) {
    Localization::LocalizationManager localization(Localization::LocalizationSettings::FromResource(), "en");
    std::vector<std::unique_ptr<BenchLabel>> labels;
    for (int i = 0; i < state.range(0); ++i) {
        labels.push_back(std::make_unique<BenchLabel>());
        if (i % 2) localization.BindText(labels.back().get(), "statistics.title");
        else
            localization.BindTextFormat(labels.back().get(), "trends.anniversary",
                                        {10, Localization::FmtParam("difficulty.hard", true)});
    }
    bool german = false;
    for (auto _ : state) {
        german = !german;
        localization.SetCurrentLanguage(german ? "de" : "en");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LanguageChangeRefillsBoundLabels)->Arg(100)->Arg(1000);

void BM_GetText(benchmark::State& state) {
    Localization::LocalizationManager localization(Localization::LocalizationSettings::FromResource(), "en");
    for (auto _ : state) benchmark::DoNotOptimize(localization.GetText("options.page.settings.option.highlight_mistakes"));
}
BENCHMARK(BM_GetText);

class BenchWindow final : public Tovera::UI::Interfaces::IWindowController {
public:
    Engine::GameObject* ViewTransform() const override { return nullptr; }
    std::type_index ViewType() const override { return typeid(void); }
    std::string WindowId() const override { return "bench"; }
    void Initialize(Tovera::UI::UiManager&, Tovera::UI::WindowBase::AWindowView&) override {}
    void OnOpened() override {}
    void Subscribe() override {}
    void UnSubscribe() override {}
    void BeforeShow() override {}
    void Show(bool, bool, Callback done) override {
        if (done) done();
    }
    void Close(bool, bool, Callback done) override {
        if (done) done();
    }
    void Dispose() override {}
};

void BM_NavigationPushAndPop(benchmark::State& state) {
    using Tovera::UI::Interfaces::WindowTransition;
    Tovera::UI::NavigationStack stack;
    // Pushed before timing, so the first timed push does not meet an empty stack.
    stack.Push(std::make_shared<BenchWindow>(), WindowTransition::None);
    std::shared_ptr<Tovera::UI::Interfaces::IWindowController> top;
    for (auto _ : state) {
        // The new window's allocation is part of the measured time. The benchmark's argument, 0 or
        // 1, becomes the last parameter as false or true.
        stack.Push(std::make_shared<BenchWindow>(), WindowTransition::AnimateOpening, state.range(0) != 0);
        stack.Pop(WindowTransition::AnimateClosing, top, {});
    }
}
BENCHMARK(BM_NavigationPushAndPop)->Arg(0)->Arg(1);

void BM_ThemeSwitchRepaints(benchmark::State& state) {
    auto provider = ColorThemes::QuendaThemesProvider::FromResource();
    ColorThemes::QuendaThemesManager themes(provider);
    themes.SetTheme(ColorThemes::QuendaThemeKey::Light);
    {
        Engine::Runtime runtime;
        auto* root = Engine::GameObject::Create("Root");
        root->AddComponent<Engine::ServiceScope>()->Provide(&themes);
        for (int i = 0; i < state.range(0); ++i) {
            auto* object = Engine::GameObject::Create("Cell", root);
            object->AddComponent<Engine::UI::Image>();
            object->AddComponent<ColorThemes::ThemedGraphic>(i % 2 ? "cell_white" : "text_primary");
        }
        bool dark = false;
        for (auto _ : state) {
            dark = !dark;
            themes.SetTheme(dark ? ColorThemes::QuendaThemeKey::Dark : ColorThemes::QuendaThemeKey::Light);
        }
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }
}
BENCHMARK(BM_ThemeSwitchRepaints)->Arg(255);

}  // namespace

BENCHMARK_MAIN();
