#pragma once

// Lays the statistics pages side by side across their container at every layout pass,
// one container width apart, at a position counted in pages (0: the first page in place,
// 1.5: halfway between the second and the third), so a resize keeps the shown page in
// place. Nothing clips the pages, so each fades with its distance from the container and
// a page one width away or more is not drawn: in a wide window the neighbours never show
// beside the column.
//
//     auto* strip = pagesObject->AddComponent<UI::Windows::StatisticsPageStrip>();
//     strip->Add(RectTransform::Of(*page));
//     strip->SetPosition(2);

#include <vector>

#include "engine/ui/LayoutSelfController.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace UI::Windows {

class StatisticsPageStrip final : public Engine::UI::LayoutSelfController {
public:
    // The page gets an opacity group for its fade.
    void Add(Engine::UI::RectTransform& page);
    float Position() const { return _position; }
    // Places the pages at once too.
    void SetPosition(float pages);
    // The container's width: one page.
    float PageWidth() const;
    // Where page index sits from the container's left edge, in layout units.
    float PageX(int index) const;

    void Apply() override;

private:
    struct Page {
        Engine::UI::RectTransform* rect;
        Engine::UI::CanvasGroup* group;
    };
    std::vector<Page> _pages;
    float _position = 0.0f;
};

}  // namespace UI::Windows
