#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/platform/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneWalk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {

UiSystem* current = nullptr;

void FindRootCanvases(GameObject& object, std::vector<Canvas*>& out) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* canvas = object.GetComponent<Canvas>()) {
        if (canvas->IsActiveAndEnabled()) out.push_back(canvas);
        return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) FindRootCanvases(*object.GetChild(i), out);
}

// The canvas root's placement in world space: centred on the screen, scaled.
struct CanvasFrame {
    Rect rect;
    Affine2 toWorld;
    float scale;
};

CanvasFrame FrameOf(const Canvas& canvas, Vector2 screen) {
    float scale = canvas.ScaleFactor();
    Vector2 size = screen / scale;
    return {{-size.x / 2, -size.y / 2, size.x, size.y}, Affine2::Translation(screen / 2) * Affine2::Scaling({scale, scale}),
            scale};
}

bool CanvasSwitchedOff(const GameObject& object) {
    auto* canvas = object.GetComponent<Canvas>();
    return canvas && !canvas->Enabled();
}

Color32 Multiply(Color32 c, const Color& m) {
    auto ch = [](std::uint8_t v, float f) {
        float x = v * f;
        return static_cast<std::uint8_t>(x <= 0 ? 0 : x >= 255 ? 255 : x + 0.5f);
    };
    return {ch(c.r, m.r), ch(c.g, m.g), ch(c.b, m.b), ch(c.a, m.a)};
}

float GroupAlpha(const GameObject& object, float alpha) {
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->IsActiveAndEnabled()) continue;
        alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
    }
    return alpha;
}

struct RaycastWalk {
    Vector2 world;
    std::vector<RaycastHit> hits;

    void Visit(GameObject& object, const Rect& parentRect, const Affine2& parentToWorld, bool blocks) {
        if (!object.ActiveInHierarchy() || CanvasSwitchedOff(object)) return;
        Rect rect = parentRect;
        Affine2 toWorld = parentToWorld;
        if (auto* rt = RectTransform::Find(object)) {
            rect = rt->RectIn(parentRect);
            toWorld = parentToWorld * rt->LocalToParentIn(parentRect);
        }
        for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            blocks = group->IgnoreParentGroups() ? group->BlocksRaycasts() : blocks && group->BlocksRaycasts();
        }
        if (blocks) {
            Vector2 local = toWorld.Inverse().Apply(world);
            for (Graphic* graphic : object.GetComponents<Graphic>())
                if (graphic->IsActiveAndEnabled() && graphic->RaycastTarget() && graphic->IsRaycastHit(local, rect))
                    hits.push_back({graphic, &object});
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.GetChild(i), rect, toWorld, blocks);
    }
};

}  // namespace

UiSystem::UiSystem(Runtime& runtime) : _runtime(runtime), _previous(current) {
    current = this;
    // Every object of an interface runtime gets a rect transform, so placement is never
    // half-defined for a plain object between two elements.
    _runtime.GetScene().SetTransformFactory([](GameObject& o) { return std::make_unique<RectTransform>(o); });
}

UiSystem::~UiSystem() {
    if (current == this) current = _previous;
}

UiSystem& UiSystem::Current() {
    if (!current) throw InvalidOperationException("No UiSystem exists: create one for the runtime before using the interface.");
    return *current;
}

UiSystem* UiSystem::CurrentOrNull() { return current; }

Vector2 UiSystem::ScreenSize() const {
    if (_screenOverride.x > 0 && _screenOverride.y > 0) return _screenOverride;
    return Screen::Size();
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
    std::vector<Canvas*> canvases;
    Scene& scene = _runtime.GetScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) FindRootCanvases(*scene.GetRoot(i), canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return canvases;
}

void UiSystem::PrepareCanvas(Canvas& canvas) const {
    Vector2 screen = ScreenSize();
    float scale = 1.0f;
    if (auto* scaler = canvas.GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled())
        scale = scaler->ComputeScaleFactor(screen);
    if (!(scale > 0)) scale = 1.0f;
    canvas.SetScaleFactor(scale);
    RectTransform& rt = RectTransform::Of(canvas.GetGameObject());
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot(Vector2::Half());
    rt.SetSizeDelta(screen / scale);
    rt.SetAnchoredPosition(screen / 2);
    rt.SetLocalScale({scale, scale});
    rt.SetLocalRotation(0);
}

void UiSystem::UpdateLayout() {
    SceneWalk walk(_runtime.GetScene());
    for (Canvas* canvas : RootCanvases()) {
        PrepareCanvas(*canvas);
        LayoutRebuilder::Rebuild(canvas->GetGameObject());
    }
}

void UiSystem::Render(Renderer& renderer) {
    UpdateLayout();
    SceneWalk walk(_runtime.GetScene(), SceneWalk::Mode::ReadOnly);
    _drawnGraphics = 0;
    _batch.Clear();
    _batchTexture = nullptr;
    Vector2 screen = ScreenSize();
    for (Canvas* canvas : RootCanvases()) {
        CanvasFrame frame = FrameOf(*canvas, screen);
        GameObject& root = canvas->GetGameObject();
        // The root canvas's placement is the frame itself; its children go the usual way.
        float alpha = GroupAlpha(root, 1.0f);
        for (Graphic* graphic : root.GetComponents<Graphic>()) {
            if (!graphic->IsActiveAndEnabled()) continue;
            for (const MeshPart& part : graphic->GetMeshParts(frame.rect, frame.scale))
                Emit(renderer, part.mesh, part.texture.get(), frame.toWorld, graphic->Tint().WithAlpha(graphic->Tint().a * alpha));
            ++_drawnGraphics;
        }
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            Draw(renderer, *root.GetChild(i), frame.rect, frame.toWorld, alpha, frame.scale);
    }
    Flush(renderer);
}

void UiSystem::Draw(Renderer& renderer, GameObject& object, const Rect& parentRect, const Affine2& parentToWorld,
                    float alpha, float pixelsPerUnit) {
    if (!object.ActiveInHierarchy() || CanvasSwitchedOff(object)) return;
    Rect rect = parentRect;
    Affine2 toWorld = parentToWorld;
    if (auto* rt = RectTransform::Find(object)) {
        rect = rt->RectIn(parentRect);
        toWorld = parentToWorld * rt->LocalToParentIn(parentRect);
    }
    alpha = GroupAlpha(object, alpha);
    // A faded-out group (a hidden popup, a finished fade) shows nothing below it.
    if (alpha <= 0) return;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->IsActiveAndEnabled()) continue;
        Color multiply = graphic->Tint().WithAlpha(graphic->Tint().a * alpha);
        if (multiply.a <= 0) continue;
        for (const MeshPart& part : graphic->GetMeshParts(rect, pixelsPerUnit))
            Emit(renderer, part.mesh, part.texture.get(), toWorld, multiply);
        ++_drawnGraphics;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Draw(renderer, *object.GetChild(i), rect, toWorld, alpha, pixelsPerUnit);
}

void UiSystem::Emit(Renderer& renderer, const Mesh& mesh, const Bitmap* texture, const Affine2& toWorld, Color multiply) {
    if (mesh.Empty()) return;
    if (texture != _batchTexture) {
        Flush(renderer);
        _batchTexture = texture;
    }
    float height = ScreenSize().y;
    bool plain = multiply == Color::White();
    int base = static_cast<int>(_batch.vertices.size());
    for (const Vertex& v : mesh.vertices) {
        Vector2 world = toWorld.Apply(v.position);
        _batch.vertices.push_back({{world.x, height - world.y}, plain ? v.color : Multiply(v.color, multiply), v.uv});
    }
    for (int index : mesh.indices) _batch.indices.push_back(base + index);
}

void UiSystem::Flush(Renderer& renderer) {
    if (!_batch.Empty()) renderer.DrawMesh(_batch, _batchTexture);
    _batch.Clear();
}

std::vector<RaycastHit> UiSystem::RaycastAll(Vector2 screenPoint) {
    SceneWalk walk(_runtime.GetScene(), SceneWalk::Mode::ReadOnly);
    RaycastWalk ray{ScreenToWorld(screenPoint), {}};
    Vector2 screen = ScreenSize();
    for (Canvas* canvas : RootCanvases()) {
        CanvasFrame frame = FrameOf(*canvas, screen);
        GameObject& root = canvas->GetGameObject();
        bool blocks = true;
        for (CanvasGroup* group : root.GetComponents<CanvasGroup>())
            if (group->IsActiveAndEnabled()) blocks = blocks && group->BlocksRaycasts();
        if (blocks) {
            Vector2 local = frame.toWorld.Inverse().Apply(ray.world);
            for (Graphic* graphic : root.GetComponents<Graphic>())
                if (graphic->IsActiveAndEnabled() && graphic->RaycastTarget() && graphic->IsRaycastHit(local, frame.rect))
                    ray.hits.push_back({graphic, &root});
        }
        for (std::size_t i = 0; i < root.ChildCount(); ++i) ray.Visit(*root.GetChild(i), frame.rect, frame.toWorld, blocks);
    }
    std::reverse(ray.hits.begin(), ray.hits.end());
    return ray.hits;
}

GameObject* UiSystem::RaycastTop(Vector2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().object;
}

Rect UiSystem::ScreenRectOf(const RectTransform& rect) const {
    auto corners = rect.GetWorldCorners();
    Vector2 min = WorldToScreen(corners[0]), max = min;
    for (const Vector2& c : corners) {
        Vector2 s = WorldToScreen(c);
        min = {std::min(min.x, s.x), std::min(min.y, s.y)};
        max = {std::max(max.x, s.x), std::max(max.y, s.y)};
    }
    return Rect::FromMinMax(min, max);
}

}  // namespace Engine::UI
