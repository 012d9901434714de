#pragma once

// What a person checks on a screen, read from the same on-screen rectangles the
// script's dump prints: every visible control and text inside the window, no control or
// text over another, every text whole inside its rectangle (no cut line, no "…", no word
// broken between letters), controls of a comfortable size and text of a readable one.
//
// A control is a button that Tab can reach, holds no other button and does not span the
// window (those are surfaces that take stray taps: a backdrop, a card, a sheet; the
// field's cells are sized by the puzzle and have their own test). A text's box is where
// its laid-out glyphs are, not the rectangle it may fill.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace LayoutChecks {

struct Limits {
    // Density-independent pixels (multiplied by the screen's density).
    float smallestControl = 32;
    float tallestControl = 96;
    float smallestText = 9;
};

struct Element {
    std::string path;
    Engine::GameObject* object;
    Engine::Rect box;  // screen pixels, y down
};

inline std::string PathOf(const Engine::GameObject& object, const Engine::GameObject& root) {
    std::string path = object.Name();
    for (const Engine::GameObject* o = object.Parent(); o && o != &root; o = o->Parent()) path = o->Name() + "/" + path;
    return path;
}

inline bool Contains(const Engine::GameObject& ancestor, const Engine::GameObject& object) {
    for (const Engine::GameObject* o = &object; o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

// Hidden with everything under it: inactive, or under an opacity group at zero or a
// switched-off canvas.
inline bool Hidden(const Engine::GameObject& object) {
    if (!object.ActiveInHierarchy()) return true;
    if (auto* group = object.GetComponent<Engine::UI::CanvasGroup>(); group && group->Alpha() < 0.01f) return true;
    auto* canvas = object.GetComponent<Engine::UI::Canvas>();
    return canvas && !canvas->Enabled();
}

inline std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

class Checker {
public:
    // density: the screen's, for the limits given in density-independent pixels.
    Checker(Engine::UI::UiSystem& ui, Engine::GameObject& root, float density, Limits limits = {})
        : _ui(ui), _root(root), _density(density), _limits(limits) {}

    // A text whose words may break between letters (a code with no spaces).
    Checker& MayBreakWords(const Engine::UI::Label* label) {
        _breakable.push_back(label);
        return *this;
    }
    // A part with a test of its own (the field and its cells).
    Checker& Ignore(const Engine::GameObject* part) {
        _ignored.push_back(part);
        return *this;
    }

    void ExpectAll() {
        Collect(_root);
        const float density = _density;
        const Engine::Vector2 screen = _ui.ScreenSize();
        auto inside = [&](const Element& e) {
            EXPECT_TRUE(e.box.x >= -0.5f && e.box.y >= -0.5f && e.box.XMax() <= screen.x + 0.5f &&
                        e.box.YMax() <= screen.y + 0.5f)
                << e.path << " leaves the window: " << Show(e.box);
        };
        for (const auto& e : _controls) {
            inside(e);
            const float smallest = std::min(e.box.width, e.box.height);
            EXPECT_GE(smallest, _limits.smallestControl * density - 0.5f) << e.path << " is small: " << Show(e.box);
            EXPECT_LE(e.box.height, _limits.tallestControl * density + 0.5f) << e.path << " is tall: " << Show(e.box);
        }
        for (const auto& e : _texts) inside(e);
        for (auto* label : _labels) ExpectWhole(*label);
        ExpectApart(_controls, _controls, "control", "control");
        ExpectApart(_texts, _texts, "text", "text");
        ExpectApart(_texts, _controls, "text", "control");
    }

private:
    static std::string Show(const Engine::Rect& r) {
        std::ostringstream out;
        out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
        return out.str();
    }

    Engine::Rect ScreenBox(const Engine::UI::RectTransform& rt, const Engine::Rect& local) const {
        const Engine::Vector2 a = _ui.WorldToScreen(rt.TransformPoint({local.x, local.y}));
        const Engine::Vector2 b = _ui.WorldToScreen(rt.TransformPoint({local.XMax(), local.YMax()}));
        return Engine::Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
    }

    void Collect(Engine::GameObject& object) {
        if (Hidden(object) || std::find(_ignored.begin(), _ignored.end(), &object) != _ignored.end()) return;
        // A clear graphic (a panel that only takes taps) hides nothing under it.
        auto* graphic = object.GetComponent<Engine::UI::Graphic>();
        if (!graphic || graphic->GetColor().a >= 0.01f) {
            auto& rt = Engine::UI::RectTransform::Of(object);
            if (auto* button = object.GetComponent<Engine::UI::Button>();
                button && button->Enabled() && button->Navigable() && IsControl(object))
                _controls.push_back({PathOf(object, _root), &object, _ui.ScreenRectOf(rt)});
            if (auto* label = object.GetComponent<Engine::UI::Label>(); label && !Squeezed(label->PlainText()).empty()) {
                const auto& pieces = label->Layout().Pieces();
                if (!pieces.empty()) {
                    Engine::Rect local = pieces.front().rect;
                    for (const auto& piece : pieces)
                        local = Engine::Rect::FromMinMax(
                            {std::min(local.x, piece.rect.x), std::min(local.y, piece.rect.y)},
                            {std::max(local.XMax(), piece.rect.XMax()), std::max(local.YMax(), piece.rect.YMax())});
                    _texts.push_back({PathOf(object, _root) + " \"" + label->PlainText() + "\"", &object, ScreenBox(rt, local)});
                    _labels.push_back(label);
                }
            }
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.GetChild(i));
    }

    bool IsControl(Engine::GameObject& object) const {
        const Engine::Rect r = _ui.ScreenRectOf(Engine::UI::RectTransform::Of(object));
        const Engine::Vector2 screen = _ui.ScreenSize();
        if (r.width >= screen.x - 1 && r.height >= screen.y - 1) return false;
        return !HoldsButton(object, object);
    }

    static bool HoldsButton(const Engine::GameObject& top, const Engine::GameObject& object) {
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            const Engine::GameObject& child = *object.GetChild(i);
            if (!child.ActiveSelf()) continue;
            if (child.GetComponent<Engine::UI::Button>() || HoldsButton(top, child)) return true;
        }
        return false;
    }

    // The whole text in its rectangle: lines within its height, nothing left out or
    // replaced by "…", and every word on one line.
    void ExpectWhole(const Engine::UI::Label& label) const {
        const std::string where = PathOf(label.GetGameObject(), _root) + " \"" + label.PlainText() + "\"";
        const auto& rt = Engine::UI::RectTransform::Of(label.GetGameObject());
        const Engine::Rect rect = rt.GetRect();
        const auto& layout = label.Layout();
        EXPECT_LE(layout.ContentSize().x, rect.width + 0.5f) << where << " is wider than its rectangle";
        EXPECT_LE(layout.ContentSize().y, rect.height + 0.5f) << where << " is taller than its rectangle";
        std::string drawn;
        for (const auto& piece : layout.Pieces()) drawn += piece.text;
        EXPECT_EQ(Squeezed(drawn), Squeezed(label.PlainText())) << where << " is cut";
        const auto* canvas = label.GetGameObject().GetComponentInParent<Engine::UI::Canvas>();
        const float ppu = canvas ? canvas->ScaleFactor() : 1.0f;
        auto& fonts = Engine::FontLibrary::Shared();
        for (const auto& run : label.Runs()) {
            if (run.IsSprite()) continue;
            const Engine::FontKey key{run.bold || label.Bold() ? Engine::FontWeight::Bold : Engine::FontWeight::Regular,
                                      std::max(1, static_cast<int>(std::lround(run.size * ppu)))};
            std::istringstream words(run.text);
            const bool breakable = std::find(_breakable.begin(), _breakable.end(), &label) != _breakable.end();
            for (std::string word; !breakable && words >> word;)
                EXPECT_LE(static_cast<float>(fonts.MeasureWidth(key, word)), rect.width * ppu + 0.5f)
                    << where << ": \"" << word << "\" is broken between lines";
            EXPECT_GE(run.size * ppu, _limits.smallestText * _density - 0.01f) << where << " is small to read";
        }
    }

    void ExpectApart(const std::vector<Element>& a, const std::vector<Element>& b, const char* aKind, const char* bKind) const {
        for (std::size_t i = 0; i < a.size(); ++i)
            for (std::size_t j = &a == &b ? i + 1 : 0; j < b.size(); ++j) {
                const Element& x = a[i];
                const Element& y = b[j];
                if (Contains(*x.object, *y.object) || Contains(*y.object, *x.object)) continue;
                const float t = 0.5f;
                const bool overlap = x.box.x + t < y.box.XMax() && y.box.x + t < x.box.XMax() && x.box.y + t < y.box.YMax() &&
                                     y.box.y + t < x.box.YMax();
                EXPECT_FALSE(overlap) << aKind << " " << x.path << " " << Show(x.box) << " overlaps " << bKind << " " << y.path
                                      << " " << Show(y.box);
            }
    }

    Engine::UI::UiSystem& _ui;
    Engine::GameObject& _root;
    float _density;
    Limits _limits;
    std::vector<Element> _controls;
    std::vector<Element> _texts;
    std::vector<const Engine::UI::Label*> _labels;
    std::vector<const Engine::UI::Label*> _breakable;
    std::vector<const Engine::GameObject*> _ignored;
};

}  // namespace LayoutChecks
