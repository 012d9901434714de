#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/platform/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayoutVersion.h"
#include "engine/scene/SceneWalk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {

// The system that Current() returns; each new one remembers the one before it.
UiSystem* current = nullptr;

// Stops at the first canvas on each branch, so canvases inside it are not roots. A switched-off
// canvas ends the search too, which hides all below it.
void FindRootCanvases(GameObject& object, std::vector<Canvas*>& out) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* canvas = object.GetComponent<Canvas>()) {
        if (canvas->IsActiveAndEnabled()) out.push_back(canvas);
        return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) FindRootCanvases(*object.GetChild(i), out);
}

// The walks over children skip these objects, because LayersOf lists them as layers of their own;
// following them there too would draw them twice.
bool OverridesSorting(const GameObject& object) {
    auto* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->Enabled() && canvas->OverrideSorting();
}

// Nested canvases below a root that draw at their own sorting order; a switched-off
// canvas hides the ones under it.
void FindOverridingCanvases(GameObject& object, std::vector<Canvas*>& out) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = *object.GetChild(i);
        if (!child.ActiveSelf()) continue;
        if (auto* canvas = child.GetComponent<Canvas>()) {
            if (!canvas->Enabled()) continue;
            if (canvas->OverrideSorting()) out.push_back(canvas);
        }
        // Goes on below an overriding canvas as well, since one inside it needs its own layer.
        FindOverridingCanvases(child, out);
    }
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
    return {
        {-size.x / 2, -size.y / 2, size.x, size.y}, Affine2::Translation(screen / 2) * Affine2::Scaling({scale, scale}), scale};
}

bool CanvasSwitchedOff(const GameObject& object) {
    auto* canvas = object.GetComponent<Canvas>();
    return canvas && !canvas->Enabled();
}

// Each channel is rounded and held to 0..255, so a tint above 1 saturates instead of wrapping: 255
// * 0.5 = 127.5 gives 128.
Color32 Multiply(Color32 c, const Color& m) {
    auto ch = [](std::uint8_t v, float f) {
        float x = v * f;
        return static_cast<std::uint8_t>(x <= 0 ? 0 : x >= 255 ? 255 : x + 0.5f);
    };
    return {ch(c.r, m.r), ch(c.g, m.g), ch(c.b, m.b), ch(c.a, m.a)};
}

// Touching counts: a soft edge's fringe may reach the shared line.
bool Overlaps(const Rect& a, const Rect& b) { return a.x <= b.XMax() && b.x <= a.XMax() && a.y <= b.YMax() && b.y <= a.YMax(); }

bool SamePlacement(const Affine2& a, const Affine2& b) {
    return a.a == b.a && a.b == b.b && a.tx == b.tx && a.c == b.c && a.d == b.d && a.ty == b.ty;
}

// Inherited 0.8 through a group of 0.5 gives 0.4; a group that ignores its parents gives 0.5.
// Several groups on one object apply in turn.
float GroupAlpha(const GameObject& object, float alpha) {
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->IsActiveAndEnabled()) continue;
        alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
    }
    return alpha;
}

// Once false it stays false further down, until a group that ignores its parents sets it anew.
bool GroupBlocks(const GameObject& object, bool blocks) {
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->IsActiveAndEnabled()) continue;
        blocks = group->IgnoreParentGroups() ? group->BlocksRaycasts() : blocks && group->BlocksRaycasts();
    }
    return blocks;
}

// One part of the interface drawn at one sorting order: a root canvas (rect and
// placement are its frame) or a nested canvas that overrides the sorting (rect and
// placement are its parent's, with the opacity and blocking it inherits).
struct Layer {
    GameObject* object;
    bool root;
    Rect rect;
    Affine2 toWorld;
    // For a nested layer this covers the groups above the object only; Gather applies the object's
    // own.
    float alpha;
    bool blocks;
    float scale;
};

Layer NestedLayer(Canvas& canvas, const Layer& root) {
    std::vector<GameObject*> chain;
    for (GameObject* o = canvas.GetGameObject().Parent(); o && o != root.object; o = o->Parent()) chain.push_back(o);
    Layer layer{&canvas.GetGameObject(),         false,     root.rect, root.toWorld, GroupAlpha(*root.object, 1.0f),
                GroupBlocks(*root.object, true), root.scale};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        GameObject& o = **it;
        if (auto* rt = RectTransform::Find(o)) {
            layer.toWorld = layer.toWorld * rt->LocalToParentIn(layer.rect);
            layer.rect = rt->RectIn(layer.rect);
        }
        layer.alpha = GroupAlpha(o, layer.alpha);
        layer.blocks = GroupBlocks(o, layer.blocks);
    }
    return layer;
}

// Every layer in drawing order: by sorting order, a nested layer right after its root
// when the orders are equal.
std::vector<Layer> LayersOf(const std::vector<Canvas*>& roots, Vector2 screen) {
    std::vector<std::pair<int, Layer>> ordered;
    std::vector<Canvas*> nested;
    for (Canvas* canvas : roots) {
        CanvasFrame frame = FrameOf(*canvas, screen);
        Layer root{&canvas->GetGameObject(), true, frame.rect, frame.toWorld, 1.0f, true, frame.scale};
        ordered.emplace_back(canvas->SortingOrder(), root);
        nested.clear();
        FindOverridingCanvases(canvas->GetGameObject(), nested);
        for (Canvas* inner : nested) ordered.emplace_back(inner->SortingOrder(), NestedLayer(*inner, root));
    }
    // Stable, so equal orders keep the order of insertion: each root, then its nested canvases.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Layer> layers;
    layers.reserve(ordered.size());
    for (auto& entry : ordered) layers.push_back(entry.second);
    return layers;
}

// Collects hits in drawing order, lowest first; RaycastAll turns them round.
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
        blocks = GroupBlocks(object, blocks);
        if (blocks) {
            Vector2 local = toWorld.Inverse().Apply(world);
            for (Graphic* graphic : object.GetComponents<Graphic>())
                if (graphic->IsActiveAndEnabled() && graphic->RaycastTarget() && graphic->IsRaycastHit(local, rect))
                    hits.push_back({graphic, &object});
        }
        // Children are visited even where hits are blocked: a group below may ignore its parents
        // and take them again.
        VisitChildren(object, rect, toWorld, blocks);
    }

    void VisitChildren(GameObject& object, const Rect& rect, const Affine2& toWorld, bool blocks) {
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            if (!OverridesSorting(*object.GetChild(i))) Visit(*object.GetChild(i), rect, toWorld, blocks);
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

void UiSystem::SetTextScale(float scale) {
    if (!(scale > 0) || !std::isfinite(scale)) throw ArgumentOutOfRangeException("scale", "A text scale must be positive.");
    _textScale = scale;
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
        scale = scaler->ComputeScaleFactor(screen, Screen::Density());
    if (!(scale > 0)) scale = 1.0f;
    canvas.SetScaleFactor(scale);
    canvas.SetTextScale(_textScale);
    RectTransform& rt = RectTransform::Of(canvas.GetGameObject());
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot(Vector2::Half());
    rt.SetSizeDelta(screen / scale);
    rt.SetAnchoredPosition(screen / 2);
    rt.SetLocalScale({scale, scale});
    rt.SetLocalRotation(0);
}

void UiSystem::LayOutAlone(GameObject& element) {
    WeakRef<GameObject> ref(&element);
    if (std::find(_layOutAlone.begin(), _layOutAlone.end(), ref) == _layOutAlone.end()) _layOutAlone.push_back(ref);
}

void UiSystem::UpdateLayout() {
    SceneWalk walk(_runtime.GetScene());
    const std::vector<Canvas*> canvases = RootCanvases();
    // A new screen size or scale moves the canvases' rectangles, which counts as a change.
    for (Canvas* canvas : canvases) PrepareCanvas(*canvas);
    // What this pass asks for itself (a fitter's new font size) waits for the next frame,
    // as it did when every frame laid the screen out.
    std::vector<WeakRef<GameObject>> alone = std::move(_layOutAlone);
    _layOutAlone.clear();
    const std::uint64_t version = LayoutVersion::Current();
    if (version != _laidOutVersion) {
        // Taken before the pass: a pass that moves something is followed by another,
        // until one finds the layout settled.
        _laidOutVersion = version;
        for (Canvas* canvas : canvases) LayoutRebuilder::Rebuild(canvas->GetGameObject());
        ++_fullLayouts;
        return;
    }
    for (const WeakRef<GameObject>& ref : alone)
        if (GameObject* element = ref.Get()) {
            LayoutRebuilder::Rebuild(*element);
            ++_aloneLayouts;
        }
}

void UiSystem::Render(Renderer& renderer) {
    PrepareFrame();
    DrawFrame(renderer);
}

// Collects the frame without drawing it. True when it differs from the last one drawn, or when
// none has been drawn; when false, the picture already drawn still holds.
bool UiSystem::PrepareFrame() {
    UpdateLayout();
    SceneWalk walk(_runtime.GetScene(), SceneWalk::Mode::ReadOnly);
    _drawnGraphics = 0;
    _pieces.clear();
    _keys.clear();
    _screenHeight = ScreenSize().y;
    for (const Layer& layer : LayersOf(RootCanvases(), ScreenSize())) {
        GameObject& top = *layer.object;
        if (!layer.root) {
            Gather(top, layer.rect, layer.toWorld, layer.alpha, layer.scale);
            continue;
        }
        // The root canvas's placement is the frame itself; its children go the usual way.
        float alpha = GroupAlpha(top, 1.0f);
        // Not through Gather, which would apply the root's own rect transform on top of the frame
        // that already holds it.
        for (Graphic* graphic : top.GetComponents<Graphic>()) {
            if (!graphic->IsActiveAndEnabled()) continue;
            Add(*graphic, layer.rect, layer.toWorld, graphic->Tint().WithAlpha(graphic->Tint().a * alpha), layer.scale);
        }
        for (std::size_t i = 0; i < top.ChildCount(); ++i)
            if (!OverridesSorting(*top.GetChild(i))) Gather(*top.GetChild(i), layer.rect, layer.toWorld, alpha, layer.scale);
    }
    return !_drawnOnce || _keys != _drawnKeys;
}

// Depth first, an object before its children and siblings in order, so later ones are painted over
// earlier ones.
void UiSystem::Gather(GameObject& object, const Rect& parentRect, const Affine2& parentToWorld, float alpha,
                      float pixelsPerUnit) {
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
        // A fully transparent tint hides only this graphic; unlike the group opacity above, it
        // does not stop the children.
        if (multiply.a <= 0) continue;
        Add(*graphic, rect, toWorld, multiply, pixelsPerUnit);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (!OverridesSorting(*object.GetChild(i))) Gather(*object.GetChild(i), rect, toWorld, alpha, pixelsPerUnit);
}

// Refreshes the graphic's cached screen-space meshes if needed and lists a piece for each part
// that is not empty. The version moves on only when the meshes come out different, so an unchanged
// graphic keeps its key from frame to frame.
void UiSystem::Add(Graphic& graphic, const Rect& rect, const Affine2& toWorld, Color multiply, float pixelsPerUnit) {
    // One counter for all graphics, so two different results never share a version; 0 is left for
    // a cache not yet filled.
    static std::uint64_t nextVersion = 0;
    const std::vector<MeshPart>& parts = graphic.GetMeshParts(rect, pixelsPerUnit);
    ++_drawnGraphics;
    Graphic::ScreenCache& cache = graphic._screen;
    if (cache.version == 0 || cache.rebuild != graphic.RebuildCount() || !SamePlacement(cache.toWorld, toWorld) ||
        !(cache.multiply == multiply) || cache.screenHeight != _screenHeight || cache.meshes.size() != parts.size()) {
        // Redo the screen copy in place, noting whether a single vertex came out different.
        bool changed = cache.meshes.size() != parts.size();
        cache.meshes.resize(parts.size());
        bool plain = multiply == Color::White();
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const Mesh& local = parts[p].mesh;
            Mesh& screen = cache.meshes[p];
            if (screen.vertices.size() != local.vertices.size()) {
                changed = true;
                screen.vertices.resize(local.vertices.size());
            }
            for (std::size_t i = 0; i < local.vertices.size(); ++i) {
                const Vertex& v = local.vertices[i];
                Vector2 world = toWorld.Apply(v.position);
                // World y points up, screen y down: at height 1080, y 1000 becomes 80. White
                // leaves the colours as they are, so the multiplication is skipped.
                Vertex out{{world.x, _screenHeight - world.y}, plain ? v.color : Multiply(v.color, multiply), v.uv};
                Vertex& old = screen.vertices[i];
                if (!changed && !(old.position == out.position && old.color == out.color && old.uv == out.uv)) changed = true;
                old = out;
            }
            if (!changed && screen.indices != local.indices) changed = true;
            screen.indices = local.indices;
        }
        cache.bounds.resize(parts.size());
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const auto& vertices = cache.meshes[p].vertices;
            if (vertices.empty()) continue;
            Vector2 min = vertices.front().position, max = min;
            for (const Vertex& v : vertices) {
                min = {std::min(min.x, v.position.x), std::min(min.y, v.position.y)};
                max = {std::max(max.x, v.position.x), std::max(max.y, v.position.y)};
            }
            cache.bounds[p] = Rect::FromMinMax(min, max);
        }
        cache.toWorld = toWorld;
        cache.multiply = multiply;
        cache.screenHeight = _screenHeight;
        cache.rebuild = graphic.RebuildCount();
        // A rebuild that gives the same vertices and indices keeps the version, so it causes no
        // redraw.
        if (changed || cache.version == 0) cache.version = ++nextVersion;
    }
    for (std::size_t p = 0; p < parts.size(); ++p) {
        if (cache.meshes[p].Empty()) continue;
        const Bitmap* texture = parts[p].texture.get();
        // The piece points into the graphic's cache, so it holds only while the graphic lives and
        // its cache is not refilled.
        _pieces.push_back({&cache.meshes[p], texture, cache.bounds[p]});
        // Pushed in step with the pieces, as both are read by the same index. The texture's id and
        // version are part of it, because a picture can change while its mesh stays the same.
        _keys.push_back({cache.version, texture ? texture->Id() : 0, texture ? texture->Version() : 0});
    }
}

// Passes on the new and the old bounds of each piece that differs. False means the frames cannot
// be compared piece by piece, as nothing was drawn yet or the counts differ, and the whole screen
// must be taken as changed.
template <class Visit>
bool UiSystem::VisitChangedBounds(Visit&& visit) const {
    if (!_drawnOnce || _keys.size() != _drawnKeys.size()) return false;
    // A piece that differs from the one drawn in its place spoils both their bounds;
    // everywhere else the same pieces lie in the same order, so the pixels are the same.
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (_keys[i] == _drawnKeys[i]) continue;
        visit(_pieces[i].bounds);
        visit(_drawnBounds[i]);
    }
    return true;
}

// No value means everything may have changed; an empty rect means nothing did.
std::optional<Rect> UiSystem::ChangedArea() const {
    bool any = false;
    Vector2 min, max;
    auto include = [&](const Rect& r) {
        min = any ? Vector2{std::min(min.x, r.x), std::min(min.y, r.y)} : Vector2{r.x, r.y};
        max = any ? Vector2{std::max(max.x, r.XMax()), std::max(max.y, r.YMax())} : Vector2{r.XMax(), r.YMax()};
        any = true;
    };
    if (!VisitChangedBounds(include)) return std::nullopt;
    return any ? Rect::FromMinMax(min, max) : Rect{};
}

std::optional<std::vector<Rect>> UiSystem::ChangedPixelAreas(int margin, std::size_t most) const {
    struct Box {
        int x0, y0, x1, y1;
        long long Area() const { return static_cast<long long>(x1 - x0) * (y1 - y0); }
        bool Shares(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
        Box Join(const Box& o) const { return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)}; }
    };
    const Vector2 screen = ScreenSize();
    const int width = static_cast<int>(std::ceil(screen.x)), height = static_cast<int>(std::ceil(screen.y));
    std::vector<Box> boxes;
    // A box swallows every box it shares a pixel with, again until it shares none.
    auto place = [&](Box b) {
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                if (!boxes[i].Shares(b)) continue;
                b = b.Join(boxes[i]);
                boxes[i] = boxes.back();
                boxes.pop_back();
                joined = true;
                break;
            }
        }
        boxes.push_back(b);
    };
    auto add = [&](const Rect& r) {
        Box b{std::max(0, static_cast<int>(std::floor(r.x)) - margin), std::max(0, static_cast<int>(std::floor(r.y)) - margin),
              std::min(width, static_cast<int>(std::ceil(r.XMax())) + margin),
              std::min(height, static_cast<int>(std::ceil(r.YMax())) + margin)};
        if (b.x1 > b.x0 && b.y1 > b.y0) place(b);
    };
    if (!VisitChangedBounds(add)) return std::nullopt;
    // Scattered all over: one box round them all rather than a long search.
    if (boxes.size() > 4 * most) {
        Box all = boxes.front();
        for (const Box& b : boxes) all = all.Join(b);
        boxes.assign(1, all);
    }
    // Too many: the two whose joint box adds the fewest pixels become one.
    while (boxes.size() > std::max<std::size_t>(most, 1)) {
        std::size_t bestA = 0, bestB = 1;
        long long best = -1;
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                long long extra = boxes[a].Join(boxes[b]).Area() - boxes[a].Area() - boxes[b].Area();
                if (best < 0 || extra < best) {
                    best = extra;
                    bestA = a;
                    bestB = b;
                }
            }
        Box joined = boxes[bestA].Join(boxes[bestB]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestB));
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestA));
        place(joined);
    }
    std::vector<Rect> areas;
    areas.reserve(boxes.size());
    for (const Box& b : boxes)
        areas.push_back({static_cast<float>(b.x0), static_cast<float>(b.y0), static_cast<float>(b.x1 - b.x0),
                         static_cast<float>(b.y1 - b.y0)});
    return areas;
}

// Without areas the whole frame is drawn, so an empty list from ChangedPixelAreas calls for
// skipping this method, not for passing the list on. With areas, the target must still hold the
// last frame outside them.
void UiSystem::DrawFrame(Renderer& renderer, const std::vector<Rect>& areas) {
    _batch.Clear();
    _batchTexture = nullptr;
    if (areas.empty()) {
        DrawPieces(renderer, nullptr);
    } else {
        for (const Rect& area : areas) {
            renderer.SetClip(std::array<int, 4>{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                                                static_cast<int>(area.height)});
            DrawPieces(renderer, &area);
        }
        // Otherwise the last area would go on limiting later drawing.
        renderer.SetClip(std::nullopt);
    }
    // Becomes what the next frame is compared with. The bounds are copied, since PrepareFrame
    // clears the pieces before that comparison.
    _drawnKeys = _keys;
    _drawnBounds.clear();
    for (const Piece& piece : _pieces) _drawnBounds.push_back(piece.bounds);
    _drawnOnce = true;
}

void UiSystem::DrawPieces(Renderer& renderer, const Rect* area) {
    for (const Piece& piece : _pieces) {
        if (area && !Overlaps(*area, piece.bounds)) continue;
        // Only neighbouring pieces with one texture share a draw; sorting them by texture would
        // break the painting order. Textures A, B, A take three draws.
        if (piece.texture != _batchTexture) {
            Flush(renderer);
            _batchTexture = piece.texture;
        }
        int base = static_cast<int>(_batch.vertices.size());
        _batch.vertices.insert(_batch.vertices.end(), piece.mesh->vertices.begin(), piece.mesh->vertices.end());
        // Indices count from the piece's own first vertex: after 4 vertices in the batch, index 2
        // becomes 6.
        for (int index : piece.mesh->indices) _batch.indices.push_back(base + index);
    }
    // Sends the rest before the caller moves the clip to the next area.
    Flush(renderer);
}

void UiSystem::Flush(Renderer& renderer) {
    if (!_batch.Empty()) renderer.DrawMesh(_batch, _batchTexture);
    _batch.Clear();
}

// Uses the canvas scales set by the last layout; it does not lay out by itself.
std::vector<RaycastHit> UiSystem::RaycastAll(Vector2 screenPoint) {
    SceneWalk walk(_runtime.GetScene(), SceneWalk::Mode::ReadOnly);
    RaycastWalk ray{ScreenToWorld(screenPoint), {}};
    for (const Layer& layer : LayersOf(RootCanvases(), ScreenSize())) {
        GameObject& top = *layer.object;
        if (!layer.root) {
            ray.Visit(top, layer.rect, layer.toWorld, layer.blocks);
            continue;
        }
        bool blocks = GroupBlocks(top, true);
        if (blocks) {
            Vector2 local = layer.toWorld.Inverse().Apply(ray.world);
            for (Graphic* graphic : top.GetComponents<Graphic>())
                if (graphic->IsActiveAndEnabled() && graphic->RaycastTarget() && graphic->IsRaycastHit(local, layer.rect))
                    ray.hits.push_back({graphic, &top});
        }
        ray.VisitChildren(top, layer.rect, layer.toWorld, blocks);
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
    // Every corner counts, since rotation and the flipped y decide which of them is the outermost.
    for (const Vector2& c : corners) {
        Vector2 s = WorldToScreen(c);
        min = {std::min(min.x, s.x), std::min(min.y, s.y)};
        max = {std::max(max.x, s.x), std::max(max.y, s.y)};
    }
    return Rect::FromMinMax(min, max);
}

}  // namespace Engine::UI
