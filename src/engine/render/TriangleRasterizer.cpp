#include "engine/render/TriangleRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace Engine {

namespace {

// Sub-pixel steps per pixel, and how far from the target a vertex may lie before it is
// pulled in (keeps the edge products well inside 64 bits).
constexpr int SubBits = 8;
constexpr std::int64_t One = std::int64_t{1} << SubBits;
constexpr std::int64_t HalfPixel = One / 2;
constexpr float Limit = 65536.0f;

using Point = TriangleRasterizer::FixedPoint;

Point Fixed(Vector2 p) {
    // Rounded to the nearest step; the offset makes the value positive, so truncation
    // rounds down (cheaper than a rounding call, and there are many vertices a frame).
    constexpr double Offset = 4.0 * Limit * One;
    auto fix = [](float v) {
        if (std::isnan(v)) v = 0;
        const double shifted = static_cast<double>(std::clamp(v, -Limit, Limit)) * One + Offset + 0.5;
        return static_cast<std::int64_t>(shifted) - static_cast<std::int64_t>(Offset);
    };
    return {fix(p.x), fix(p.y)};
}

// Division rounding down or up, for a positive divisor.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && a < 0 ? 1 : 0); }
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return a / b + (a % b != 0 && a > 0 ? 1 : 0); }

// One side of a triangle: a sample s is inside when dx * (s.y - y) - dy * (s.x - x) >=
// least. Of two triangles sharing the edge each runs it the other way, so exactly one
// takes the samples that lie on it.
struct Edge {
    std::int64_t x, y, dx, dy, least;
    double perStep;  // 1 / (dy * One): where the edge crosses a row, from its value there

    // The edge's value at a sample is k - dy * sx, with k fixed along a row.
    std::int64_t RowValue(std::int64_t sy) const { return dx * (sy - y) + dy * x; }
    bool Inside(std::int64_t k, std::int64_t column) const { return k - dy * (column * One + One / 2) >= least; }
};

Edge MakeEdge(Point from, Point to) {
    Edge e{from.x, from.y, to.x - from.x, to.y - from.y, 0, 0};
    e.least = (e.dy > 0 || (e.dy == 0 && e.dx < 0)) ? 0 : 1;
    if (e.dy != 0) e.perStep = 1.0 / static_cast<double>(e.dy * One);
    return e;
}

// A colour channel as a plane over the picture: value = base + gx * x + gy * y.
struct Plane {
    double gx, gy, base;
};

// The planes through three vertices share one determinant: inv is one over it.
Plane MakePlane(const double (&x)[3], const double (&y)[3], double inv, double a, double b, double c) {
    const double gx = ((b - a) * (y[2] - y[0]) - (c - a) * (y[1] - y[0])) * inv;
    const double gy = ((c - a) * (x[1] - x[0]) - (b - a) * (x[2] - x[0])) * inv;
    return {gx, gy, a - gx * x[0] - gy * y[0]};
}

std::uint8_t Channel(double v) { return static_cast<std::uint8_t>(std::clamp(v + 0.5, 0.0, 255.0)); }

void Blend(std::uint8_t* d, const TriangleRasterizer::Layout& at, int r, int g, int b, int a) {
    const int keep = 255 - a;
    d[at.r] = static_cast<std::uint8_t>((r * a + d[at.r] * keep + 127) / 255);
    d[at.g] = static_cast<std::uint8_t>((g * a + d[at.g] * keep + 127) / 255);
    d[at.b] = static_cast<std::uint8_t>((b * a + d[at.b] * keep + 127) / 255);
    d[at.a] = static_cast<std::uint8_t>(a + (d[at.a] * keep + 127) / 255);
}

}  // namespace

TriangleRasterizer::TriangleRasterizer(std::uint8_t* pixels, int pitch, int width, int height, Layout layout)
    : _pixels(pixels), _layout(layout), _pitch(pitch), _width(width), _height(height), _clipX1(width), _clipY1(height) {}

void TriangleRasterizer::SetClip(int x, int y, int width, int height) {
    _clipX0 = std::clamp(x, 0, _width);
    _clipY0 = std::clamp(y, 0, _height);
    _clipX1 = std::clamp(x + std::max(width, 0), _clipX0, _width);
    _clipY1 = std::clamp(y + std::max(height, 0), _clipY0, _height);
}

void TriangleRasterizer::Draw(const Mesh& mesh, const int* indices, int indexCount) {
    const int n = static_cast<int>(mesh.vertices.size());
    // Each vertex serves several triangles: its fixed-point place is worked out once.
    _fixed.resize(mesh.vertices.size());
    for (int i = 0; i < n; ++i) _fixed[i] = Fixed(mesh.vertices[i].position);
    for (int t = 0; t + 2 < indexCount; t += 3) {
        const int i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;
        Fill(mesh.vertices[i0], mesh.vertices[i1], mesh.vertices[i2], _fixed[i0], _fixed[i1], _fixed[i2]);
    }
}

void TriangleRasterizer::Fill(const Vertex& va, const Vertex& vb, const Vertex& vc, const FixedPoint& fa, const FixedPoint& fb,
                              const FixedPoint& fc) {
    if (_clipX0 >= _clipX1 || _clipY0 >= _clipY1) return;
    const Vertex* v[3] = {&va, &vb, &vc};
    Point p[3] = {fa, fb, fc};
    const std::int64_t area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
    if (area == 0) return;
    if (area < 0) {
        std::swap(p[1], p[2]);
        std::swap(v[1], v[2]);
    }
    const Edge edges[3] = {MakeEdge(p[0], p[1]), MakeEdge(p[1], p[2]), MakeEdge(p[2], p[0])};

    // Rows and columns whose pixel centres can be inside, within the clip.
    const std::int64_t minX = std::min({p[0].x, p[1].x, p[2].x}), maxX = std::max({p[0].x, p[1].x, p[2].x});
    const std::int64_t minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
    const std::int64_t x0 = std::max<std::int64_t>(_clipX0, CeilDiv(minX - HalfPixel, One));
    const std::int64_t x1 = std::min<std::int64_t>(_clipX1 - 1, FloorDiv(maxX - HalfPixel, One));
    const std::int64_t y0 = std::max<std::int64_t>(_clipY0, CeilDiv(minY - HalfPixel, One));
    const std::int64_t y1 = std::min<std::int64_t>(_clipY1 - 1, FloorDiv(maxY - HalfPixel, One));
    if (x0 > x1 || y0 > y1) return;

    const Color32 c0 = v[0]->color;
    const bool flat = c0 == v[1]->color && c0 == v[2]->color;
    if (flat && c0.a == 0) return;
    Plane planes[4]{};
    if (!flat) {
        const double xs[3] = {static_cast<double>(p[0].x) / One, static_cast<double>(p[1].x) / One,
                              static_cast<double>(p[2].x) / One};
        const double ys[3] = {static_cast<double>(p[0].y) / One, static_cast<double>(p[1].y) / One,
                              static_cast<double>(p[2].y) / One};
        const double inv = 1.0 / ((xs[1] - xs[0]) * (ys[2] - ys[0]) - (xs[2] - xs[0]) * (ys[1] - ys[0]));
        auto plane = [&](auto get) { return MakePlane(xs, ys, inv, get(v[0]->color), get(v[1]->color), get(v[2]->color)); };
        planes[0] = plane([](Color32 c) { return static_cast<double>(c.r); });
        planes[1] = plane([](Color32 c) { return static_cast<double>(c.g); });
        planes[2] = plane([](Color32 c) { return static_cast<double>(c.b); });
        planes[3] = plane([](Color32 c) { return static_cast<double>(c.a); });
    }
    std::uint8_t bytes[4];
    bytes[_layout.r] = c0.r;
    bytes[_layout.g] = c0.g;
    bytes[_layout.b] = c0.b;
    bytes[_layout.a] = c0.a;
    std::uint32_t solid;
    std::memcpy(&solid, bytes, sizeof solid);

    // Along a row an edge's value falls by dy per step; from row to row it grows by dx
    // steps. Both are followed by addition; the column estimate in floating point is
    // then made exact with the integer test, so shared edges stay watertight.
    std::int64_t k[3], kStep[3];
    double at[3], atStep[3];
    for (int i = 0; i < 3; ++i) {
        const Edge& e = edges[i];
        k[i] = e.RowValue(y0 * One + HalfPixel);
        kStep[i] = e.dx * One;
        at[i] = static_cast<double>(k[i] - e.least) * e.perStep - 0.5;
        atStep[i] = static_cast<double>(kStep[i]) * e.perStep;
    }
    auto floorOf = [](double v) {
        const auto t = static_cast<std::int64_t>(v);
        return t - (static_cast<double>(t) > v ? 1 : 0);
    };
    for (std::int64_t y = y0; y <= y1; ++y) {
        std::int64_t left = x0, right = x1;
        for (int i = 0; i < 3; ++i) {
            const Edge& e = edges[i];
            const std::int64_t value = k[i];
            const double estimate = at[i];
            k[i] += kStep[i];
            at[i] += atStep[i];
            if (e.dy == 0) {
                if (value < e.least) left = right + 1;
            } else if (e.dy < 0) {
                std::int64_t c = -floorOf(-estimate);
                while (!e.Inside(value, c)) ++c;
                while (e.Inside(value, c - 1)) --c;
                left = std::max(left, c);
            } else {
                std::int64_t c = floorOf(estimate);
                while (!e.Inside(value, c)) --c;
                while (e.Inside(value, c + 1)) ++c;
                right = std::min(right, c);
            }
        }
        if (left > right) continue;
        std::uint8_t* row = _pixels + y * _pitch;
        if (flat) {
            if (c0.a == 255) {
                std::fill_n(reinterpret_cast<std::uint32_t*>(row) + left, right - left + 1, solid);
            } else {
                for (std::int64_t x = left; x <= right; ++x) Blend(row + x * 4, _layout, c0.r, c0.g, c0.b, c0.a);
            }
            continue;
        }
        const double cy = static_cast<double>(y) + 0.5, cx = static_cast<double>(left) + 0.5;
        double value[4], step[4];
        for (int c = 0; c < 4; ++c) {
            value[c] = planes[c].base + planes[c].gx * cx + planes[c].gy * cy;
            step[c] = planes[c].gx;
        }
        for (std::int64_t x = left; x <= right; ++x) {
            const std::uint8_t a = Channel(value[3]);
            std::uint8_t* d = row + x * 4;
            if (a == 255) {
                d[_layout.r] = Channel(value[0]);
                d[_layout.g] = Channel(value[1]);
                d[_layout.b] = Channel(value[2]);
                d[_layout.a] = 255;
            } else if (a > 0) {
                Blend(d, _layout, Channel(value[0]), Channel(value[1]), Channel(value[2]), a);
            }
            for (int c = 0; c < 4; ++c) value[c] += step[c];
        }
    }
}

}  // namespace Engine
