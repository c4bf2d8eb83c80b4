/*
 * Turns lines, shapes and fills into runs of pixels, which Impl::Lay clips and writes into a
 * QImage or composes as a layer for a QPainter. Picture copies take another road: Sampling maps
 * destination columns and rows to source ones, and BlitInto picks the fastest loop that fits. A
 * canvas has one target at a time, since setting an image drops the painter and the other way
 * round. Image pixels are reached through Impl::image(), which runs the prepare hook first.
 * Drawing methods rasterise, merge runs that may overlap, lay the brush before the pen, and then
 * call Changed.
 */
#include "platform/vcl/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/vcl/internal/QtText.h"

namespace {

// Every primitive is rasterised into horizontal runs of pixels first, then laid on
// the surface once: one rule for the image and painter surfaces, the pen modes and
// the hatch patterns, and no pixel is touched twice by one call.
struct Span {
  // The end is exclusive, so {5, 2, 4} covers pixels 2 and 3 of row 5, and x1 - x0 is the length.
  int y, x0, x1;  // x1 excluded
};
using Spans = std::vector<Span>;

// One run per row, rows top..top+size-1 (empty rows have x0 >= x1).
struct Region {
  // A single run per row is enough for boxes, ellipses and rounded boxes; sectors may need several
  // and use Mask instead.
  int top = 0;
  std::vector<std::pair<int, int>> rows;
};

struct Ink {
  std::uint32_t color = 0;        // 0x00BBGGRR, system colours resolved
  TBrushStyle pattern = bsSolid;  // hatch styles lay only the pattern's pixels
  TPenMode mode = pmCopy;
};

constexpr std::uint32_t kRgbMask = 0x00FFFFFF;

// p is the pen or brush colour and d the pixel already there. The complements also set the unused
// top byte, which the final mask clears: pmNotCopy of 0x0000FF gives 0xFFFFFF00 and then 0xFFFF00.
std::uint32_t Rop2(TPenMode mode, std::uint32_t p, std::uint32_t d) {
  std::uint32_t r;
  switch (mode) {
    case pmBlack: r = 0; break;
    case pmWhite: r = kRgbMask; break;
    case pmNop: r = d; break;
    case pmNot: r = ~d; break;
    case pmCopy: r = p; break;
    case pmNotCopy: r = ~p; break;
    case pmMergePenNot: r = p | ~d; break;
    case pmMaskPenNot: r = p & ~d; break;
    case pmMergeNotPen: r = ~p | d; break;
    case pmMaskNotPen: r = ~p & d; break;
    case pmMerge: r = p | d; break;
    case pmNotMerge: r = ~(p | d); break;
    case pmMask: r = p & d; break;
    case pmNotMask: r = ~(p & d); break;
    case pmXor: r = p ^ d; break;
    case pmNotXor: r = ~(p ^ d); break;
    default: r = p; break;
  }
  return r & kRgbMask;
}

// Ternary raster operation: bit i of the code's third byte is the result for
// pattern, source and destination bits (P << 2 | S << 1 | D) = i.
std::uint32_t Rop3(TCopyMode mode, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
  switch (mode) {
    case cmSrcCopy: return s;
    case cmSrcAnd: return s & d;
    case cmSrcPaint: return s | d;
    case cmSrcInvert: return s ^ d;
    default: break;
  }
  // The loop ORs together the bit combinations the code selects. A code byte of 0x5A has bits 1,
  // 3, 4 and 6 set, the cases where pattern and destination differ, so the result is p ^ d
  // whatever the source.
  const unsigned code = (static_cast<unsigned>(mode) >> 16) & 0xFF;
  std::uint32_t r = 0;
  for (unsigned i = 0; i < 8; ++i)
    if (code & (1u << i)) r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  return r & kRgbMask;
}

// The pattern repeats every 8 pixels and is tied to surface coordinates, not to the shape, so
// hatched areas drawn side by side join without a seam. bsFDiagonal hits (0,0), (1,1) and so runs
// down to the right; bsBDiagonal hits (0,8), (1,7) and runs up.
bool PatternHit(TBrushStyle style, int x, int y) {
  const bool h = (y & 7) == 0, v = (x & 7) == 0;
  const bool f = ((x - y) & 7) == 0, b = ((x + y) & 7) == 0;
  switch (style) {
    case bsHorizontal: return h;
    case bsVertical: return v;
    case bsFDiagonal: return f;
    case bsBDiagonal: return b;
    case bsCross: return h || v;
    case bsDiagCross: return f || b;
    default: return true;
  }
}

// Byte order of the surfaces: B, G, R (and a fourth byte for 32-bit pictures).
inline std::uint32_t ReadPixel(const std::uint8_t* p) {
  // Byte 0 lands in bits 16 to 23, giving the 0x00BBGGRR order of Ink and Rop2: the bytes 10 20 30
  // (hex) read as 0x102030. A fourth byte is left out, so comparisons with a key colour see the
  // colour alone.
  return static_cast<std::uint32_t>(p[2]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[0]) << 16;
}
inline void WritePixel(std::uint8_t* p, std::uint32_t c, int bpp) {
  p[0] = static_cast<std::uint8_t>(c >> 16);
  p[1] = static_cast<std::uint8_t>(c >> 8);
  p[2] = static_cast<std::uint8_t>(c);
  // Four-byte pictures are kept opaque; with an ARGB32 image any other value here would make Qt
  // blend the pixel.
  if (bpp == 4) p[3] = 0xFF;
}

// These are the formats whose bytes lie as B, G, R in memory on a little-endian machine, which
// ReadPixel and WritePixel rely on. Other formats must be converted before they reach LockRead.
bool Readable(const QImage& image) {
  const QImage::Format f = image.format();
  return f == QImage::Format_BGR888 || f == QImage::Format_RGB32 || f == QImage::Format_ARGB32;
}

struct Surface {
  std::uint8_t* bits = nullptr;
  int bpl = 0, bpp = 0, width = 0, height = 0;
  // Widening y before the multiplication keeps the offset of a very large picture from overflowing
  // an int. There is no range check, so callers clip first.
  std::uint8_t* At(int x, int y) const { return bits + static_cast<std::ptrdiff_t>(y) * bpl + x * bpp; }
};

// Reads only: a picture sharing its rows with another keeps sharing them.
Surface LockRead(const QImage* image) {
  Surface s;
  if (!image || image->isNull() || !Readable(*image)) return s;
  // constBits does not detach the image. The cast merely lets reading and writing use one Surface
  // type; a write through this pointer would show in all images sharing the rows, so writers must
  // go through Lock. An unusable image leaves bits null, which callers test.
  s.bits = const_cast<std::uint8_t*>(image->constBits());
  s.bpl = static_cast<int>(image->bytesPerLine());
  s.bpp = image->depth() / 8;
  s.width = image->width();
  s.height = image->height();
  return s;
}

// For writing: a picture sharing its rows gets its own copy first.
Surface Lock(QImage* image) {
  Surface s = LockRead(image);
  // bits() may move the picture to new storage, so pointers obtained from the same image before
  // this call must not be used afterwards.
  if (s.bits) s.bits = image->bits();
  return s;
}

void Normalise(int& a, int& b) {
  if (a > b) std::swap(a, b);
}

// Sorts the runs and merges those that overlap or touch.
void Merge(Spans& spans) {
  // With rows together and starts ascending, a run can only join the last one kept. Merging
  // matters for modes such as pmXor, where a pixel laid twice would return to its old colour.
  std::sort(spans.begin(), spans.end(),
            [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
  // Compacts in place: out never passes the run being read. On one row 0..4, 3..8 and 8..9 become
  // the single run 0..9, and empty runs are dropped.
  std::size_t out = 0;
  for (const Span& s : spans) {
    if (s.x0 >= s.x1) continue;
    if (out > 0 && spans[out - 1].y == s.y && s.x0 <= spans[out - 1].x1)
      spans[out - 1].x1 = std::max(spans[out - 1].x1, s.x1);
    else
      spans[out++] = s;
  }
  spans.resize(out);
}

// --- Regions: boxes, ellipses, rounded boxes -------------------------------------

Region Box(int l, int t, int r, int b) {
  // Right and bottom are exclusive, so Box(2, 3, 5, 5) holds pixels 2 to 4 of rows 3 and 4. A
  // reversed or empty box has no rows at all.
  Region g;
  g.top = t;
  if (r > l && b > t) g.rows.assign(static_cast<std::size_t>(b - t), {l, r});
  return g;
}

// Run of row y of the ellipse inscribed in [l, r) x [t, b): the pixels whose centre lies inside.
std::pair<int, int> EllipseRow(double cx, double cy, double rx, double ry, int y, int l, int r) {
  // Adding 0.5 measures from the centre of the row. For a 4 x 4 circle at the origin, row 0 has dy
  // -0.75 and half about 1.32, giving the run 1..3; row 1 has half about 1.94, giving 0..4.
  const double dy = (y + 0.5 - cy) / ry;
  const double q = 1.0 - dy * dy;
  const double half = q > 0 ? rx * std::sqrt(q) : 0.0;
  int x0 = static_cast<int>(std::ceil(cx - half - 0.5));
  int x1 = static_cast<int>(std::floor(cx + half - 0.5)) + 1;
  if (x0 >= x1) {  // thin tip: keep the middle pixel(s) so the outline stays closed
    // A centre of 2 gives the two pixels 1 and 2, a centre of 2.5 only pixel 2, so the tip stays
    // symmetrical for even and odd widths.
    x0 = static_cast<int>(std::floor(cx - 0.5));
    x1 = static_cast<int>(std::ceil(cx - 0.5)) + 1;
  }
  return {std::max(x0, l), std::min(x1, r)};
}

Region EllipseRegion(int l, int t, int r, int b) {
  // Sizes up to 2 have no visible curve, and this also catches empty boxes, for which the radii
  // would be zero and EllipseRow would divide by zero.
  if (r - l <= 2 || b - t <= 2) return Box(l, t, r, b);
  Region g;
  g.top = t;
  const double cx = (l + r) / 2.0, cy = (t + b) / 2.0, rx = (r - l) / 2.0, ry = (b - t) / 2.0;
  for (int y = t; y < b; ++y) g.rows.push_back(EllipseRow(cx, cy, rx, ry, y, l, r));
  return g;
}

Region RoundRegion(int l, int t, int r, int b, int w, int h) {
  // w and h are the full width and height of the corner ellipse, not radii. Limiting them to the
  // box keeps opposite corners from overlapping; at the limit the shape becomes an ellipse.
  w = std::min(std::abs(w), r - l);
  h = std::min(std::abs(h), b - t);
  if (w <= 2 || h <= 2) return Box(l, t, r, b);
  Region g;
  g.top = t;
  const double rx = w / 2.0, ry = h / 2.0;
  for (int y = t; y < b; ++y) {
    int inset = 0;
    // Only rows within half a corner height of the top or bottom are inset, by the distance at
    // which the corner ellipse starts. That left inset is mirrored on the right. With 4 x 4
    // corners the first row is inset by 1 and the second by 0.
    if (y - t < h / 2) {
      inset = EllipseRow(l + rx, t + ry, rx, ry, y, l, l + w).first - l;
    } else if (b - 1 - y < h / 2) {
      inset = EllipseRow(l + rx, b - ry, rx, ry, y, l, l + w).first - l;
    }
    g.rows.push_back({l + inset, r - inset});
  }
  return g;
}

// Takes off the pixels that touch the outside (left, right, above or below), k
// times: a one-pixel border is then a thin, closed curve.
Region Erode(const Region& g, int k) {
  // The result keeps the top and the row count of g even where rows become empty, because AddRing
  // pairs the rows by index.
  Region in = g;
  const int n = static_cast<int>(g.rows.size());
  for (int pass = 0; pass < k; ++pass) {
    // Each pass reads from a copy of the last one; otherwise a row would be cut against a
    // neighbour already shrunk in this pass and lose too much.
    const Region from = in;
    for (int i = 0; i < n; ++i) {
      if (i == 0 || i == n - 1) {
        in.rows[i] = {0, 0};
        continue;
      }
      // A pixel stays if its left and right neighbours and those above and below are all in the
      // region. In a box of three rows 0..5, only the middle row survives, as 1..4.
      const int x0 = std::max({from.rows[i].first + 1, from.rows[i - 1].first, from.rows[i + 1].first});
      const int x1 = std::min({from.rows[i].second - 1, from.rows[i - 1].second, from.rows[i + 1].second});
      // An empty neighbour row empties this one too.
      const bool empty = from.rows[i - 1].first >= from.rows[i - 1].second ||
                         from.rows[i + 1].first >= from.rows[i + 1].second;
      in.rows[i] = empty || x0 >= x1 ? std::pair{0, 0} : std::pair{x0, x1};
    }
  }
  return in;
}

void AddRegion(const Region& g, Spans& out) {
  for (std::size_t i = 0; i < g.rows.size(); ++i)
    if (g.rows[i].first < g.rows[i].second)
      out.push_back({g.top + static_cast<int>(i), g.rows[i].first, g.rows[i].second});
}

// outer minus inner, row by row (inner lies within outer).
void AddRing(const Region& outer, const Region& inner, Spans& out) {
  // Both regions must have the same top and number of rows, as Erode guarantees. Where inner is
  // empty the whole outer row belongs to the ring; otherwise the parts left and right of it do.
  for (std::size_t i = 0; i < outer.rows.size(); ++i) {
    const int y = outer.top + static_cast<int>(i);
    const auto [o0, o1] = outer.rows[i];
    if (o0 >= o1) continue;
    const auto [i0, i1] = inner.rows[i];
    if (i0 >= i1) {
      out.push_back({y, o0, o1});
    } else {
      out.push_back({y, o0, i0});
      out.push_back({y, i1, o1});
    }
  }
}

// --- Lines ---------------------------------------------------------------------

// On/off lengths of the styled one-pixel pens.
const std::vector<int>& DashPattern(TPenStyle style) {
  // Even positions are pen lengths and odd ones gaps, so psDash draws 18 pixels and skips 6. The
  // lists are static because LineSink keeps a pointer to them; an empty list means an unbroken
  // line.
  static const std::vector<int> dash{18, 6}, dot{3, 3}, dashDot{9, 6, 3, 6}, dashDotDot{9, 3, 3, 3, 3, 3},
      solid{};
  switch (style) {
    case psDash: return dash;
    case psDot: return dot;
    case psDashDot: return dashDot;
    case psDashDotDot: return dashDotDot;
    default: return solid;
  }
}

// Collects the pixels of a path. part and left remember the place in the dash pattern between
// calls, so one sink must serve the whole chain of segments for the dashes to run on round the
// corners.
struct LineSink {
  Spans* on = nullptr;   // pen pixels
  Spans* off = nullptr;  // gaps of a styled pen (null: gaps left alone)
  const std::vector<int>* pattern = nullptr;
  std::size_t part = 0;
  int left = 0;
  int width = 1;

  void Plot(int x, int y) {
    bool drawn = true;
    if (pattern && !pattern->empty()) {
      // left counts what remains of the current part and is reloaded when a new one begins. With
      // {3, 3}, points 1 to 3 are drawn, 4 to 6 are gap, and the seventh starts again.
      if (left == 0) left = (*pattern)[part];
      drawn = (part % 2) == 0;
      if (--left == 0) part = (part + 1) % pattern->size();
    }
    if (width <= 1) {
      if (drawn)
        on->push_back({y, x, x + 1});
      else if (off)
        off->push_back({y, x, x + 1});
      return;
    }
    // A round pen tip of `width` pixels centred on the point.
    const int c = (width - 1) / 2;
    // rr is the squared radius and m the middle of the tip, so each row gets a chord of the
    // circle. Width 4 gives rows of 2, 4, 4 and 2 pixels, reaching one pixel up and left of the
    // point and two down and right. Tips of neighbouring points overlap, so the spans need Merge
    // before they are laid.
    const double rr = width * width / 4.0, m = (width - 1) / 2.0;
    for (int i = 0; i < width; ++i) {
      const double dy = i - m;
      const double half = std::sqrt(std::max(0.0, rr - dy * dy));
      const int j0 = static_cast<int>(std::ceil(m - half)), j1 = static_cast<int>(std::floor(m + half));
      if (j0 <= j1) on->push_back({y - c + i, x - c + j0, x - c + j1 + 1});
    }
  }
};

// Bresenham from (x0, y0) towards (x1, y1), the end point left out.
void Line(int x0, int y0, int x1, int y1, LineSink& sink) {
  // Leaving out the end point means that chained segments do not plot their joint twice or advance
  // the dash pattern there. A segment of zero length plots nothing.
  const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int x = x0, y = y0;
  if (dx >= dy) {
    // e tells when the minor axis is due for a step. From (0,0) to (4,2) it starts at 0 and the
    // points are (0,0), (1,0), (2,1) and (3,1).
    int e = 2 * dy - dx;
    for (int i = 0; i < dx; ++i) {
      sink.Plot(x, y);
      if (e > 0) {
        y += sy;
        e -= 2 * dx;
      }
      e += 2 * dy;
      x += sx;
    }
  } else {
    int e = 2 * dx - dy;
    for (int i = 0; i < dy; ++i) {
      sink.Plot(x, y);
      if (e > 0) {
        x += sx;
        e -= 2 * dy;
      }
      e += 2 * dx;
      y += sy;
    }
  }
}

// --- Polygons ------------------------------------------------------------------

// Alternate fill: the pixels whose centre lies inside.
void FillPolygon(const std::vector<TPoint>& pts, Spans& out) {
  // Fewer than three points enclose no area; the outline of such a shape is left to Stroke.
  if (pts.size() < 3) return;
  int ymin = pts[0].y, ymax = pts[0].y;
  for (const TPoint& p : pts) ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
  std::vector<double> xs;
  for (int y = ymin; y < ymax; ++y) {
    // Vertices have whole coordinates, so a scan line at y + 0.5 never passes through one. Each
    // edge is either crossed or missed, and the closed outline gives an even number of crossings.
    const double yc = y + 0.5;
    xs.clear();
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const TPoint& a = pts[i];
      const TPoint& b = pts[(i + 1) % pts.size()];
      if (a.y == b.y) continue;
      const double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
      if (yc < lo || yc >= hi) continue;
      xs.push_back(a.x + (yc - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      // Crossings are taken in pairs, inside between the first and second, outside up to the
      // third. Both ends round alike: crossings at 0 and 4 give 0..4, and a run starting at the
      // same crossing 4 would begin at pixel 4 without overlap.
      const int x0 = static_cast<int>(std::ceil(xs[i] - 0.5));
      const int x1 = static_cast<int>(std::ceil(xs[i + 1] - 0.5));
      if (x0 < x1) out.push_back({y, x0, x1});
    }
  }
}

// --- Arcs and pies: per-pixel masks over the bounding box -------------------------

struct Mask {
  // l and t place the mask on the surface, while indices into on count from its own corner. At
  // answers false outside the box, so the edge of the box counts as outside when eroding.
  int l = 0, t = 0, w = 0, h = 0;
  std::vector<std::uint8_t> on;
  bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && on[y * w + x]; }
};

Mask RegionMask(const Region& g, int l, int t, int w, int h) {
  // The runs of g must lie inside the given box, because they are written without a range check;
  // EllipseRow limits its runs to that box.
  Mask m{l, t, w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(std::max(0, w * h)), 0)};
  for (std::size_t i = 0; i < g.rows.size(); ++i)
    for (int x = g.rows[i].first; x < g.rows[i].second; ++x) m.on[i * w + (x - l)] = 1;
  return m;
}

Mask ErodeMask(const Mask& m, int k) {
  Mask in = m;
  for (int pass = 0; pass < k; ++pass) {
    // Applies the four-neighbour rule of Erode pixel by pixel, since a sector can have several
    // runs in one row. The copy keeps pixels removed in this pass from affecting their neighbours.
    const Mask from = in;
    for (int y = 0; y < m.h; ++y)
      for (int x = 0; x < m.w; ++x)
        if (from.on[y * m.w + x])
          in.on[y * m.w + x] = from.At(x - 1, y) && from.At(x + 1, y) && from.At(x, y - 1) && from.At(x, y + 1);
  }
  return in;
}

void AddMask(const Mask& m, Spans& out) {
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      if (!m.on[y * m.w + x]) continue;
      int e = x;
      while (e < m.w && m.on[y * m.w + e]) ++e;
      out.push_back({m.t + y, m.l + x, m.l + e});
      // Pixel e is known to be off or past the row, so the loop's own increment may step over it.
      x = e;
    }
}

}  // namespace

// -------------------------------------------------------------------------------

struct TCanvas::Impl {
  // The canvas does not own the image or the painter; both must outlive their use here.
  QImage* target = nullptr;
  // Run before the target's pixels are first read or written (a bitmap fills
  // a new picture only then).
  std::function<void()> prepare;
  // FillRect asks this before a solid fill of the whole picture. True means the fill has been
  // taken over, and no pixels are laid.
  std::function<bool(TColor)> cover;
  QPainter* painter = nullptr;
  TRect bounds;  // of the painter surface

  QImage* image() const {
    // prepare is called at each access, not just the first, so it has to cope with being run
    // again. Code that wants pixels should come through here and not read target directly.
    if (target && prepare) prepare();
    return target;
  }

  TRect Clip() const {
    if (QImage* image = this->image()) return TRect{0, 0, image->width(), image->height()};
    if (painter) return bounds;
    return TRect{};
  }

  // Clips to the surface only; a narrower limit, as for TextRect, has to be applied to the spans
  // beforehand. The spans should not overlap, since ink modes that read the destination would act
  // twice on the shared pixels.
  void Lay(const Spans& spans, const Ink& ink) {
    if (spans.empty()) return;
    const TRect clip = Clip();
    if (QImage* image = this->image()) {
      const Surface s = Lock(image);
      if (!s.bits) return;
      const bool plain = ink.pattern == bsSolid && ink.mode == pmCopy;
      if (plain && s.bpp == 4) {  // whole words: a fill of four-byte rows
        // Swaps red and blue to get Qt's word order and sets the top byte: 0x0000FF, pure red,
        // becomes 0xFFFF0000.
        const std::uint32_t word =
            0xFF000000u | (ink.color & 0xFF) << 16 | (ink.color & 0xFF00) | ((ink.color >> 16) & 0xFF);
        for (const Span& sp : spans) {
          if (sp.y < clip.Top || sp.y >= clip.Bottom) continue;
          const int x0 = std::max(sp.x0, clip.Left), x1 = std::min(sp.x1, clip.Right);
          if (x1 > x0) std::fill_n(reinterpret_cast<std::uint32_t*>(s.At(x0, sp.y)), x1 - x0, word);
        }
        return;
      }
      for (const Span& sp : spans) {
        if (sp.y < clip.Top || sp.y >= clip.Bottom) continue;
        const int x0 = std::max(sp.x0, clip.Left), x1 = std::min(sp.x1, clip.Right);
        std::uint8_t* p = s.At(x0, sp.y);
        for (int x = x0; x < x1; ++x, p += s.bpp) {
          if (plain) {
            WritePixel(p, ink.color, s.bpp);
            continue;
          }
          // Pixels between the hatch lines keep what they had, so a hatched brush is see-through.
          if (!PatternHit(ink.pattern, x, sp.y)) continue;
          // The old pixel is read only when the mode needs it.
          WritePixel(p, ink.mode == pmCopy ? ink.color : Rop2(ink.mode, ink.color, ReadPixel(p)), s.bpp);
        }
      }
      return;
    }
    if (!painter) return;
    // A painter cannot be read back: pen modes act as pmCopy there.
    int l = clip.Right, t = clip.Bottom, r = clip.Left, b = clip.Top;
    for (const Span& sp : spans) {
      if (sp.y < clip.Top || sp.y >= clip.Bottom) continue;
      l = std::min(l, std::max(sp.x0, clip.Left));
      r = std::max(r, std::min(sp.x1, clip.Right));
      t = std::min(t, sp.y);
      b = std::max(b, sp.y + 1);
    }
    if (l >= r || t >= b) return;
    // The layer starts fully transparent and only inked pixels become opaque, so the painter keeps
    // its content elsewhere. Limiting it to the bounding box keeps the memory needed in line with
    // the shape.
    QImage layer(r - l, b - t, QImage::Format_ARGB32);
    if (layer.isNull()) return;
    layer.fill(0);
    const QRgb colour = qRgb(ink.color & 0xFF, (ink.color >> 8) & 0xFF, (ink.color >> 16) & 0xFF);
    for (const Span& sp : spans) {
      if (sp.y < t || sp.y >= b) continue;
      auto* row = reinterpret_cast<QRgb*>(layer.scanLine(sp.y - t));
      for (int x = std::max(sp.x0, l); x < std::min(sp.x1, r); ++x)
        if (PatternHit(ink.pattern, x, sp.y)) row[x - l] = colour;
    }
    painter->drawImage(l, t, layer);
  }
};

namespace {

// Pen ink is always solid because dashes are already cut into spans by LineSink; the brush ink
// below carries its hatch style to Lay.
Ink PenInk(const TPen& pen) { return Ink{static_cast<std::uint32_t>(ColorToRGB(pen.Color())), bsSolid, pen.Mode()}; }
Ink BrushInk(const TBrush& brush, TPenMode mode) {
  return Ink{static_cast<std::uint32_t>(ColorToRGB(brush.Color())), brush.Style(), mode};
}

QFont MakeFont(const TFont& f) {
  QFont font(QString::fromStdString(f.Name()));
  font.setStyleHint(QFont::SansSerif);
  const int h = f.Height();
  // A negative height is the character size in pixels and is used directly, so -13 gives 13. A
  // positive one is the cell height, of which about four fifths is taken, rounded: 20 gives 82 / 5
  // = 16. Zero falls back to 11.
  int px = h < 0 ? -h : h > 0 ? std::max(1, (h * 4 + 2) / 5) : 11;
  font.setPixelSize(std::max(1, px));
  font.setBold(f.Style() & fsBold);
  font.setItalic(f.Style() & fsItalic);
  font.setUnderline(f.Style() & fsUnderline);
  font.setStrikeOut(f.Style() & fsStrikeOut);
  // Smoothing would leave half-covered edge pixels, which TextSpans can only keep or drop whole.
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// Qt needs a QGuiApplication for its fonts. Without one the measuring methods return 0 and text is
// left out, while the other primitives still work.
bool FontsAvailable() { return QGuiApplication::instance() != nullptr; }

}  // namespace

TCanvas::TCanvas() : d_(std::make_unique<Impl>()) {}
TCanvas::TCanvas(QImage* image) : TCanvas() { SetImageTarget(image); }
TCanvas::TCanvas(QPainter* painter, const TRect& bounds) : TCanvas() { SetPainterTarget(painter, bounds); }
TCanvas::~TCanvas() = default;

void TCanvas::SetImageTarget(QImage* image, std::function<void()> prepare, std::function<bool(TColor)> cover) {
  // The conversion replaces the caller's image, which is 24-bit from then on. It happens here
  // because Lock refuses other formats and drawing would silently do nothing.
  if (image && !image->isNull() && !Readable(*image)) *image = image->convertToFormat(QImage::Format_BGR888);
  d_->target = image;
  d_->prepare = std::move(prepare);
  d_->cover = std::move(cover);
  d_->painter = nullptr;
}

void TCanvas::SetPainterTarget(QPainter* painter, const TRect& bounds) {
  d_->painter = painter;
  d_->bounds = bounds;
  // The image has to be cleared, because Clip and Lay try it before the painter; the hooks belong
  // to that image and go with it.
  d_->target = nullptr;
  d_->prepare = {};
  d_->cover = {};
}

QImage* TCanvas::TargetImage() const { return d_->image(); }

TRect TCanvas::ClipRect() const { return d_->Clip(); }

void TCanvas::Changed() {
  if (OnChange) OnChange(this);
}

TColor TCanvas::Pixels(int x, int y) const {
  // A read lock leaves shared rows shared. With a painter target there is no image, so the answer
  // is clInvalid, as it is outside the picture.
  const Surface s = LockRead(d_->image());
  if (!s.bits || x < 0 || y < 0 || x >= s.width || y >= s.height) return clInvalid;
  return static_cast<TColor>(ReadPixel(s.At(x, y)));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  if (QImage* image = d_->image()) {
    // Writes the one pixel straight into the image, without building spans; only a painter needs
    // Lay. A position outside the image returns before Changed.
    const Surface s = Lock(image);
    if (!s.bits || x < 0 || y < 0 || x >= s.width || y >= s.height) return;
    WritePixel(s.At(x, y), static_cast<std::uint32_t>(ColorToRGB(color)), s.bpp);
  } else if (d_->painter) {
    d_->Lay({{y, x, x + 1}}, Ink{static_cast<std::uint32_t>(ColorToRGB(color)), bsSolid, pmCopy});
  } else {
    return;
  }
  Changed();
}

void TCanvas::MoveTo(int x, int y) { penPos_ = TPoint{x, y}; }

namespace {

// The pen along a chain of segments; a styled pattern runs on across the joints.
void Stroke(const std::vector<TPoint>& pts, bool closed, const TPen& pen, const TBrush& brush,
            Spans& on, Spans& off) {
  LineSink sink;
  sink.on = &on;
  sink.width = std::max(1, pen.Width());
  // Only one-pixel pens are dashed; a wider pen draws an unbroken line whatever its style.
  if (sink.width == 1 && pen.Style() != psSolid && pen.Style() != psInsideFrame) {
    sink.pattern = &DashPattern(pen.Style());
    // The gaps take the background colour while the brush is solid.
    if (brush.Style() == bsSolid) sink.off = &off;
  }
  const std::size_t n = pts.size();
  for (std::size_t i = 0; i + 1 < n; ++i) Line(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, sink);
  // The closing segment supplies the last point, which the open chain leaves undrawn.
  if (closed && n > 1) Line(pts[n - 1].x, pts[n - 1].y, pts[0].x, pts[0].y, sink);
}

}  // namespace

void TCanvas::LineTo(int x, int y) {
  if (pen_.Style() != psClear) {
    Spans on, off;
    Stroke({penPos_, TPoint{x, y}}, false, pen_, brush_, on, off);
    // Neighbouring pen tips of a wide line overlap, and without merging pmXor would invert those
    // pixels more than once.
    Merge(on);
    Merge(off);
    d_->Lay(off, BrushInk(brush_, pen_.Mode()));
    d_->Lay(on, PenInk(pen_));
  }
  // The position moves even with a clear pen, so a following LineTo starts from the right place.
  penPos_ = TPoint{x, y};
  Changed();
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
  // Unlike LineTo, this neither uses nor moves the pen position.
  if (points.size() < 2 || pen_.Style() == psClear) return;
  Spans on, off;
  Stroke(points, false, pen_, brush_, on, off);
  Merge(on);
  Merge(off);
  d_->Lay(off, BrushInk(brush_, pen_.Mode()));
  d_->Lay(on, PenInk(pen_));
  Changed();
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  // Two points are enough for an outline: the pen goes there and back, which draws both end
  // points, while FillPolygon adds nothing.
  if (points.size() < 2) return;
  if (brush_.Style() != bsClear) {
    Spans fill;
    FillPolygon(points, fill);
    Merge(fill);
    // The interior goes first so that the outline, laid afterwards, covers its edge.
    d_->Lay(fill, BrushInk(brush_, pen_.Mode()));
  }
  if (pen_.Style() != psClear) {
    Spans on, off;
    Stroke(points, true, pen_, brush_, on, off);
    Merge(on);
    Merge(off);
    d_->Lay(off, BrushInk(brush_, pen_.Mode()));
    d_->Lay(on, PenInk(pen_));
  }
  Changed();
}

namespace {

enum class ShapeKind { Box, Ellipse, Round };

Region ShapeRegion(ShapeKind kind, int l, int t, int r, int b, int cw, int ch) {
  switch (kind) {
    case ShapeKind::Ellipse: return EllipseRegion(l, t, r, b);
    case ShapeKind::Round: return RoundRegion(l, t, r, b, cw, ch);
    default: return Box(l, t, r, b);
  }
}

}  // namespace

// Pen on the border (a wide pen centred on it), brush inside; without a pen the
// brush covers one pixel less on the right and at the bottom, as on the original.
static void DrawShape(TCanvas::Impl& d, const TPen& pen, const TBrush& brush, ShapeKind kind, int l, int t,
                      int r, int b, int cw = 0, int ch = 0) {
  Normalise(l, r);
  Normalise(t, b);
  const bool fill = brush.Style() != bsClear;
  if (pen.Style() == psClear) {
    if (!fill) return;
    Spans in;
    AddRegion(ShapeRegion(kind, l, t, r - 1, b - 1, cw, ch), in);
    d.Lay(in, BrushInk(brush, pen.Mode()));
    return;
  }
  const int w = std::max(1, pen.Width());
  // A pen of width 5 grows the shape by 2 and is then eroded by 5, so the border lies 2 pixels
  // outside and 3 inside the given edge. psInsideFrame does not grow, which keeps the whole border
  // inside.
  const int grow = pen.Style() == psInsideFrame ? 0 : (w - 1) / 2;
  const Region outer = ShapeRegion(kind, l - grow, t - grow, r + grow, b + grow, cw, ch);
  const Region inner = Erode(outer, w);
  // The brush gets only the part inside the border. Pen and brush then share no pixel, and modes
  // that read the destination see the original picture under both.
  if (fill) {
    Spans in;
    AddRegion(inner, in);
    d.Lay(in, BrushInk(brush, pen.Mode()));
  }
  // A ring has no direction along which dashes could be counted, so a styled one-pixel box is
  // traced as four lines. Ellipses and rounded boxes get an unbroken border from the ring below.
  if (w == 1 && kind == ShapeKind::Box && pen.Style() != psSolid && pen.Style() != psInsideFrame) {
    Spans on, off;
    // The corners use r - 1 and b - 1 because right and bottom are exclusive, while line points
    // are actual pixels.
    Stroke({{l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}}, true, pen, brush, on, off);
    Merge(on);
    Merge(off);
    d.Lay(off, BrushInk(brush, pen.Mode()));
    d.Lay(on, PenInk(pen));
    return;
  }
  Spans ring;
  AddRing(outer, inner, ring);
  d.Lay(ring, PenInk(pen));
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  DrawShape(*d_, pen_, brush_, ShapeKind::Box, left, top, right, bottom);
  Changed();
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
  DrawShape(*d_, pen_, brush_, ShapeKind::Ellipse, left, top, right, bottom);
  Changed();
}

void TCanvas::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  DrawShape(*d_, pen_, brush_, ShapeKind::Round, left, top, right, bottom, cornerWidth, cornerHeight);
  Changed();
}

void TCanvas::FillRect(const TRect& r) {
  // A reversed rectangle counts as empty here, whereas DrawShape would swap its sides. Nothing is
  // drawn then and OnChange is not raised.
  if (brush_.Style() == bsClear || r.Right <= r.Left || r.Bottom <= r.Top) return;
  // Reads target directly so that prepare does not run: when cover accepts the fill, preparing the
  // old pixels would be wasted work.
  const QImage* whole = d_->target;
  // The shortcut needs a solid brush and a rectangle reaching all four edges. For a 100 x 50
  // picture, (0, 0, 100, 50) qualifies and (1, 0, 100, 50) does not.
  if (brush_.Style() == bsSolid && d_->cover && whole && !whole->isNull() && r.Left <= 0 && r.Top <= 0 &&
      r.Right >= whole->width() && r.Bottom >= whole->height() && d_->cover(ColorToRGB(brush_.Color()))) {
    Changed();
    return;
  }
  Spans in;
  AddRegion(Box(r.Left, r.Top, r.Right, r.Bottom), in);
  // Rectangle fills ignore the pen mode; the brush colour always replaces what is there.
  d_->Lay(in, BrushInk(brush_, pmCopy));
  Changed();
}

void TCanvas::FrameRect(const TRect& r) {
  if (brush_.Style() == bsClear || r.Right <= r.Left || r.Bottom <= r.Top) return;
  const Region outer = Box(r.Left, r.Top, r.Right, r.Bottom);
  Spans ring;
  // Eroding by one leaves a frame one pixel wide. It is drawn in the brush colour, and the pen
  // plays no part.
  AddRing(outer, Erode(outer, 1), ring);
  d_->Lay(ring, BrushInk(brush_, pmCopy));
  Changed();
}

namespace {

// The pixels of the ellipse in [l, r) x [t, b) that lie counter-clockwise (as seen
// on the screen) from the ray towards (x3, y3) up to the ray towards (x4, y4).
Mask SectorMask(const Region& ellipse, int l, int t, int r, int b, int x3, int y3, int x4, int y4) {
  Mask m = RegionMask(ellipse, l, t, r - l, b - t);
  const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
  const double twoPi = 2 * M_PI;
  // Screen rows grow downwards, so cy - y turns them over and makes angles grow counter-clockwise
  // as seen.
  const double a3 = std::atan2(cy - y3, x3 - cx), a4 = std::atan2(cy - y4, x4 - cx);
  // fmod keeps the sign of its argument, so two full turns are added to make it positive. A start
  // at 90 degrees and an end at 0 give (-90 + 720) mod 360 = 270, three quarters of the ellipse.
  double sweep = std::fmod(a4 - a3 + 2 * twoPi, twoPi);
  // Two rays in the same direction mean the whole ellipse, not an empty sector.
  if (sweep == 0) sweep = twoPi;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      if (!m.on[y * m.w + x]) continue;
      const double a = std::atan2(cy - (t + y + 0.5), (l + x + 0.5) - cx);
      // The angle is measured from the starting ray, which avoids a special case for sectors
      // crossing the direction where atan2 jumps from pi to -pi.
      m.on[y * m.w + x] = std::fmod(a - a3 + 2 * twoPi, twoPi) <= sweep;
    }
  return m;
}

}  // namespace

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (pen_.Style() == psClear) return;
  Normalise(x1, x2);
  Normalise(y1, y2);
  const int w = std::max(1, pen_.Width());
  // The border of an arc lies wholly inside the box: a wide pen grows inwards only, unlike the
  // centred border of DrawShape.
  const Region outer = EllipseRegion(x1, y1, x2, y2);
  const Region inner = Erode(outer, w);
  Mask sector = SectorMask(outer, x1, y1, x2, y2, x3, y3, x4, y4);
  const Mask in = RegionMask(inner, x1, y1, x2 - x1, y2 - y1);
  // The inner ellipse is taken out of the sector instead of eroding the sector, which would also
  // leave the two straight sides that an arc must not have. Both masks cover the same box, so one
  // index serves both.
  for (std::size_t i = 0; i < sector.on.size(); ++i) sector.on[i] = sector.on[i] && !in.on[i];
  Spans on;
  AddMask(sector, on);
  d_->Lay(on, PenInk(pen_));
  Changed();
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Normalise(x1, x2);
  Normalise(y1, y2);
  const Mask pie = SectorMask(EllipseRegion(x1, y1, x2, y2), x1, y1, x2, y2, x3, y3, x4, y4);
  // Without a pen there is no border to leave free, so the brush covers the whole sector.
  if (pen_.Style() == psClear) {
    if (brush_.Style() != bsClear) {
      Spans in;
      AddMask(pie, in);
      d_->Lay(in, BrushInk(brush_, pen_.Mode()));
    }
    Changed();
    return;
  }
  // Eroding the sector itself makes its straight sides part of the border along with the curve.
  const Mask inner = ErodeMask(pie, std::max(1, pen_.Width()));
  Mask border = pie;
  for (std::size_t i = 0; i < border.on.size(); ++i) border.on[i] = pie.on[i] && !inner.on[i];
  if (brush_.Style() != bsClear) {
    Spans in;
    AddMask(inner, in);
    d_->Lay(in, BrushInk(brush_, pen_.Mode()));
  }
  Spans on;
  AddMask(border, on);
  d_->Lay(on, PenInk(pen_));
  Changed();
}

// --- Text ----------------------------------------------------------------------

int TCanvas::TextWidth(const std::string& text) const {
  if (!FontsAvailable() || text.empty()) return 0;
  return vcl_internal::TextAdvance(MakeFont(font_), QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string& text) const {
  if (!FontsAvailable()) return 0;
  // The height depends on the font alone, so an empty string still has the height of a line.
  return QFontMetrics(MakeFont(font_)).height();
}

namespace {

// Text drawn unsmoothed in white on a clear layer, kept where the layer is opaque.
Spans TextSpans(const QFont& font, int x, int y, const QString& text, const TRect& clip) {
  Spans out;
  const QFontMetrics fm(font);
  const int w = vcl_internal::TextAdvance(font, text) + fm.height();  // room for italic overhang
  const int h = fm.height();
  if (w <= 0 || h <= 0) return out;
  QImage layer(w, h, QImage::Format_ARGB32);
  if (layer.isNull()) return out;
  layer.fill(0);
  {
    // The inner block ends the painter before the layer is read, so that all drawing has reached
    // the pixels.
    QPainter p(&layer);
    p.setFont(font);
    p.setPen(Qt::white);
    // drawText takes the baseline, so the ascent is added to put the top of the line at row 0.
    p.drawText(0, fm.ascent(), text);
  }
  for (int j = 0; j < h; ++j) {
    const int yy = y + j;
    if (yy < clip.Top || yy >= clip.Bottom) continue;
    const auto* row = reinterpret_cast<const QRgb*>(layer.constScanLine(j));
    for (int i = 0; i < w; ++i) {
      // Alpha 128 is the threshold: a pixel at least half covered gets the full text colour, a
      // fainter one nothing.
      if (qAlpha(row[i]) < 128) continue;
      int e = i;
      while (e < w && qAlpha(row[e]) >= 128) ++e;
      const int x0 = std::max(x + i, clip.Left), x1 = std::min(x + e, clip.Right);
      if (x0 < x1) out.push_back({yy, x0, x1});
      i = e;
    }
  }
  return out;
}

TRect Intersect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  // Rectangles that do not meet give an empty result, not a reversed one: 0..10 and 20..30 would
  // give 20..10 and become 20..20.
  if (r.Right < r.Left) r.Right = r.Left;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
  return r;
}

}  // namespace

static void DrawText(TCanvas::Impl& d, const TFont& font, const TBrush& brush, const TRect& background,
                     const TRect& clip, int x, int y, const std::string& text) {
  if (brush.Style() == bsSolid && background.Right > background.Left && background.Bottom > background.Top) {
    Spans bg;
    AddRegion(Box(background.Left, background.Top, background.Right, background.Bottom), bg);
    Spans clipped;
    // The background is cut to clip here because Lay knows only the limits of the surface.
    for (const Span& s : bg)
      if (s.y >= clip.Top && s.y < clip.Bottom && std::max(s.x0, clip.Left) < std::min(s.x1, clip.Right))
        clipped.push_back({s.y, std::max(s.x0, clip.Left), std::min(s.x1, clip.Right)});
    d.Lay(clipped, Ink{static_cast<std::uint32_t>(ColorToRGB(brush.Color())), bsSolid, pmCopy});
  }
  if (text.empty() || !FontsAvailable()) return;
  const QFont qfont = MakeFont(font);
  const QString qtext = QString::fromStdString(text);
  const TColor colour = ColorToRGB(font.Color());
  if (d.painter) {
    // The clip, font and pen set here are undone by restore, so later drawing on the caller's
    // painter is not affected.
    d.painter->save();
    d.painter->setClipRect(QRect(clip.Left, clip.Top, clip.Width(), clip.Height()));
    d.painter->setFont(qfont);
    d.painter->setPen(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    d.painter->drawText(x, y + QFontMetrics(qfont).ascent(), qtext);
    d.painter->restore();
    return;
  }
  d.Lay(TextSpans(qfont, x, y, qtext, clip), Ink{static_cast<std::uint32_t>(colour), bsSolid, pmCopy});
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  const int w = TextWidth(text), h = TextHeight(text);
  DrawText(*d_, font_, brush_, TRect{x, y, x + w, y + h}, d_->Clip(), x, y, text);
  // The pen position ends at the right edge of the text, so a LineTo carries on from there.
  penPos_ = TPoint{x + w, y};
  Changed();
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  // The whole of r is the background, not just the area behind the text, and glyphs are cut at its
  // edges.
  const TRect clip = Intersect(r, d_->Clip());
  DrawText(*d_, font_, brush_, r, clip, x, y, text);
  Changed();
}

// --- Copies --------------------------------------------------------------------

namespace {

struct Blit {
  TRect dest, src;             // may be reversed (mirror)
  // A keyed copy takes the source pixels as they are, except those equal to key.
  TCopyMode mode = cmSrcCopy;  // ignored when keyed
  bool keyed = false;
  std::uint32_t key = 0;
  std::uint32_t pattern = 0;  // brush colour for the pattern operations
};

// Source column (or row) of each destination one; -1 where it falls outside.
std::vector<int> Sampling(int d0, int d1, int s0, int s1, int srcLimit, int dstLimit, int& firstDest) {
  // Reversing both sides cancels out; only one reversed side mirrors. This must be worked out
  // before Normalise puts the ends in order.
  const bool mirror = (d1 < d0) != (s1 < s0);
  Normalise(d0, d1);
  Normalise(s0, s1);
  const int dn = d1 - d0, sn = s1 - s0;
  std::vector<int> map;
  firstDest = d0;
  // An empty map tells BlitInto that there is nothing to copy, and dn is known to be non-zero for
  // the division below.
  if (dn <= 0 || sn <= 0) return map;
  map.resize(static_cast<std::size_t>(dn), -1);
  for (int i = 0; i < dn; ++i) {
    const int dpos = d0 + i;
    if (dpos < 0 || dpos >= dstLimit) continue;
    const int k = mirror ? dn - 1 - i : i;
    // Takes the source pixel under the centre of the destination one. Shrinking 4 to 2 picks 1 and
    // 3; enlarging 2 to 4 picks 0, 0, 1, 1. The 64-bit product keeps large pictures from
    // overflowing.
    const int s = s0 + static_cast<int>((static_cast<long long>(2 * k + 1) * sn) / (2LL * dn));
    if (s >= 0 && s < srcLimit) map[i] = s;
  }
  return map;
}

// Nearest-pixel copy, with paths tried in order: byte runs, word loops for four-byte rows, the
// general pixel loop, then two ways for a painter. A change to the copying rules has to be made in
// all the paths it concerns.
void BlitInto(TCanvas::Impl& d, const QImage& source, const Blit& b) {
  QImage converted;
  const QImage* src = &source;
  if (!Readable(source)) {
    converted = source.convertToFormat(QImage::Format_BGR888);
    src = &converted;
  }
  if (src->isNull()) return;
  // Same picture on both sides: read from a snapshot.
  QImage snapshot;
  QImage* const target = d.image();
  // Comparing the data pointers also catches two image objects sharing the same rows. Without the
  // snapshot, moving a picture one pixel to the right would read pixels already overwritten.
  if (target && (src == target || src->constBits() == target->constBits())) {
    snapshot = src->copy();
    src = &snapshot;
  }
  const TRect clip = d.Clip();
  int dx0 = 0, dy0 = 0;
  const std::vector<int> cols = Sampling(b.dest.Left, b.dest.Right, b.src.Left, b.src.Right, src->width(),
                                         clip.Right, dx0);
  const std::vector<int> rows = Sampling(b.dest.Top, b.dest.Bottom, b.src.Top, b.src.Bottom, src->height(),
                                         clip.Bottom, dy0);
  if (cols.empty() || rows.empty()) return;
  const int sbpp = src->depth() / 8;

  if (target) {
    const Surface s = Lock(target);
    if (!s.bits) return;
    // Plain copies at the same size: whole runs of bytes.
    std::size_t first = 0, last = cols.size();
    while (first < last && (cols[first] < 0 || dx0 + static_cast<int>(first) < clip.Left)) ++first;
    while (last > first && cols[last - 1] < 0) --last;
    // first and last leave out columns that fall outside the source or the surface. The byte copy
    // also needs equal depths and no key, since it never looks at single pixels.
    bool run = !b.keyed && b.mode == cmSrcCopy && sbpp == s.bpp && first < last;
    // A horizontal stretch or mirror breaks the sequence and rules the run out. Rows may still be
    // stretched, because each is looked up separately.
    for (std::size_t i = first + 1; run && i < last; ++i) run = cols[i] == cols[i - 1] + 1;
    if (run) {
      const std::size_t bytes = (last - first) * static_cast<std::size_t>(s.bpp);
      for (std::size_t j = 0; j < rows.size(); ++j) {
        const int y = dy0 + static_cast<int>(j);
        if (rows[j] < 0 || y < clip.Top) continue;
        std::memcpy(s.At(dx0 + static_cast<int>(first), y), src->constScanLine(rows[j]) + cols[first] * sbpp, bytes);
      }
      return;
    }
    // Four-byte rows on both sides: plain and transparent copies, stretched or not,
    // as word loops the compiler vectorises (the bottom-left colour left out).
    if (sbpp == 4 && s.bpp == 4 && (b.keyed || b.mode == cmSrcCopy) && first < last) {
      bool contiguous = true;
      for (std::size_t i = first + 1; contiguous && i < last; ++i) contiguous = cols[i] == cols[i - 1] + 1;
      // A reduction from 8 to 4 columns picks 1, 3, 5 and 7, so step is 2. Mirrored columns give a
      // negative difference, which becomes 0 and leads to the column map.
      std::size_t step =
          !contiguous && last - first > 1 ? static_cast<std::size_t>(std::max(0, cols[first + 1] - cols[first])) : 0;
      // One uneven distance, as in a reduction by 1.5, cancels the step, because the fixed stride
      // would then read wrong columns.
      for (std::size_t i = first + 1; step > 0 && i < last; ++i)
        if (cols[i] - cols[i - 1] != static_cast<int>(step)) step = 0;
      // The key is put into the word order of the rows, red above blue, so that it can be compared
      // without taking pixels apart.
      const std::uint32_t key = (b.key & 0xFF) << 16 | (b.key & 0xFF00) | ((b.key >> 16) & 0xFF);
      const std::size_t n = last - first;
      for (std::size_t j = 0; j < rows.size(); ++j) {
        const int y = dy0 + static_cast<int>(j);
        if (rows[j] < 0 || y < clip.Top) continue;
        const auto* __restrict srow = reinterpret_cast<const std::uint32_t*>(src->constScanLine(rows[j]));
        auto* __restrict dp = reinterpret_cast<std::uint32_t*>(s.At(dx0 + static_cast<int>(first), y));
        if (contiguous) {
          const std::uint32_t* __restrict sp = srow + cols[first];
          if (b.keyed) {
            // Branch-free select: the compiler turns it into vector blends.
            for (std::size_t k = 0; k < n; ++k) {
              const std::uint32_t v = sp[k];
              // A match gives 1, whose negation is all ones and keeps the destination; otherwise
              // the mask is 0 and the source word goes in.
              const std::uint32_t keep = -static_cast<std::uint32_t>((v & 0xFFFFFFu) == key);
              dp[k] = (dp[k] & keep) | ((v | 0xFF000000u) & ~keep);
            }
          } else {
            for (std::size_t k = 0; k < n; ++k) dp[k] = sp[k] | 0xFF000000u;
          }
        } else if (!b.keyed && step > 0) {
          // Every step-th source pixel (a reduction by a whole factor): no column map.
          const std::uint32_t* __restrict sp = srow + cols[first];
          if (step == 2)
            for (std::size_t k = 0; k < n; ++k) dp[k] = sp[2 * k] | 0xFF000000u;
          else
            for (std::size_t k = 0; k < n; ++k) dp[k] = sp[k * step] | 0xFF000000u;
        } else {
          const int* map = cols.data() + first;
          if (b.keyed) {
            for (std::size_t k = 0; k < n; ++k) {
              const std::uint32_t v = srow[map[k]];
              dp[k] = (v & 0xFFFFFFu) != key ? (v | 0xFF000000u) : dp[k];
            }
          } else {
            for (std::size_t k = 0; k < n; ++k) dp[k] = srow[map[k]] | 0xFF000000u;
          }
        }
      }
      return;
    }
    // The general loop serves what is left, such as different depths on the two sides and the
    // raster operations, which have to read the destination pixel.
    for (std::size_t j = 0; j < rows.size(); ++j) {
      const int y = dy0 + static_cast<int>(j);
      if (rows[j] < 0 || y < clip.Top) continue;
      const std::uint8_t* srow = src->constScanLine(rows[j]);
      for (std::size_t i = 0; i < cols.size(); ++i) {
        const int x = dx0 + static_cast<int>(i);
        if (cols[i] < 0 || x < clip.Left) continue;
        const std::uint32_t sp = ReadPixel(srow + cols[i] * sbpp);
        std::uint8_t* p = s.At(x, y);
        if (b.keyed) {
          if (sp != b.key) WritePixel(p, sp, s.bpp);
        } else {
          WritePixel(p, b.mode == cmSrcCopy ? sp : Rop3(b.mode, b.pattern, sp, ReadPixel(p)), s.bpp);
        }
      }
    }
    return;
  }
  if (!d.painter) return;
  // A plain copy onto a painter (a printer's page) goes as the picture and its
  // rectangle: a page-sized layer would be hundreds of megabytes at 600 dpi.
  if (!b.keyed && b.mode == cmSrcCopy && b.dest.Right > b.dest.Left && b.dest.Bottom > b.dest.Top &&
      b.src.Right > b.src.Left && b.src.Bottom > b.src.Top) {
    d.painter->save();
    // With smoothing off, a stretched picture keeps hard pixels on a painter, as it does in an
    // image.
    d.painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    d.painter->drawImage(QRect(b.dest.Left, b.dest.Top, b.dest.Right - b.dest.Left, b.dest.Bottom - b.dest.Top), *src,
                         QRect(b.src.Left, b.src.Top, b.src.Right - b.src.Left, b.src.Bottom - b.src.Top));
    d.painter->restore();
    return;
  }
  // Only the part the painter may change (a widget's exposed rectangle) is built.
  int i0 = 0, i1 = static_cast<int>(cols.size()), j0 = 0, j1 = static_cast<int>(rows.size());
  if (d.painter->hasClipping()) {
    const QRect c = d.painter->clipBoundingRect().toAlignedRect();
    i0 = std::max(i0, c.left() - dx0);
    // QRect::right() and bottom() are the last pixels inside, hence the + 1 to get exclusive ends.
    // Subtracting dx0 and dy0 turns surface positions into indices of cols and rows.
    i1 = std::min(i1, c.right() + 1 - dx0);
    j0 = std::max(j0, c.top() - dy0);
    j1 = std::min(j1, c.bottom() + 1 - dy0);
    if (i0 >= i1 || j0 >= j1) return;
  }
  QImage layer(i1 - i0, j1 - j0, QImage::Format_ARGB32);
  if (layer.isNull()) return;
  layer.fill(0);
  for (int j = j0; j < j1; ++j) {
    const int y = dy0 + j;
    if (rows[j] < 0 || y < clip.Top) continue;
    const std::uint8_t* srow = src->constScanLine(rows[j]);
    auto* lrow = reinterpret_cast<QRgb*>(layer.scanLine(j - j0));
    for (int i = i0; i < i1; ++i) {
      const int x = dx0 + i;
      if (cols[i] < 0 || x < clip.Left) continue;
      const std::uint32_t sp = ReadPixel(srow + cols[i] * sbpp);
      // Skipped pixels stay transparent in the layer, so the painter's content shows through. A
      // painter cannot be read back, so the raster operations lay the plain source colour here.
      if (b.keyed && sp == b.key) continue;
      lrow[i - i0] = qRgb(sp & 0xFF, (sp >> 8) & 0xFF, (sp >> 16) & 0xFF);
    }
  }
  d.painter->drawImage(dx0 + i0, dy0 + j0, layer);
}

}  // namespace

static void DrawGraphic(TCanvas::Impl& d, const TRect& dest, const TGraphic* graphic, TCopyMode mode,
                        const TBrush& brush) {
  if (!graphic) return;
  const QImage* frame = graphic->Frame();
  if (!frame || frame->isNull()) return;
  Blit b;
  b.dest = dest;
  b.src = TRect{0, 0, frame->width(), frame->height()};
  b.mode = mode;
  b.pattern = static_cast<std::uint32_t>(ColorToRGB(brush.Color()));
  // Transparency takes precedence over the copy mode: a transparent graphic is copied by key
  // whatever CopyMode says.
  if (graphic->Transparent()) {
    b.keyed = true;
    b.key = static_cast<std::uint32_t>(ColorToRGB(graphic->DrawTransparentColor()));
  }
  BlitInto(d, *frame, b);
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  DrawGraphic(*d_, TRect{x, y, x + graphic->Width(), y + graphic->Height()}, graphic, copyMode_, brush_);
  Changed();
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  DrawGraphic(*d_, r, graphic, copyMode_, brush_);
  Changed();
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas* source, const TRect& sourceRect) {
  // The source canvas must draw on an image; one with a painter has no pixels to give. Source and
  // destination may be the same canvas, as BlitInto then reads from a snapshot.
  const QImage* from = source ? source->d_->image() : nullptr;
  if (!from || from->isNull()) return;
  Blit b;
  b.dest = dest;
  b.src = sourceRect;
  b.mode = copyMode_;
  b.pattern = static_cast<std::uint32_t>(ColorToRGB(brush_.Color()));
  BlitInto(*d_, *from, b);
  Changed();
}

// --- Flood fill ----------------------------------------------------------------

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
  const Surface s = Lock(d_->image());
  if (!s.bits || x < 0 || y < 0 || x >= s.width || y >= s.height || brush_.Style() == bsClear) return;
  const std::uint32_t c = static_cast<std::uint32_t>(ColorToRGB(color));
  auto inside = [&](int px, int py) {
    const std::uint32_t v = ReadPixel(s.At(px, py));
    // fsSurface spreads over pixels of the given colour; the other style spreads over anything
    // until it meets that colour as a border.
    return style == fsSurface ? v == c : v != c;
  };
  if (!inside(x, y)) return;
  // Pixels are not coloured until the end, so this table is what stops the search from visiting
  // them again and keeps the runs from overlapping.
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(s.width) * s.height, 0);
  auto mark = [&](int px, int py) -> std::uint8_t& { return seen[static_cast<std::size_t>(py) * s.width + px]; };
  Spans fill;
  std::vector<TPoint> stack{{x, y}};
  while (!stack.empty()) {
    const TPoint p = stack.back();
    stack.pop_back();
    // A pixel can be pushed from the row above and from the one below before it is handled, so it
    // is tested again when taken off the stack.
    if (mark(p.x, p.y) || !inside(p.x, p.y)) continue;
    int l = p.x, r = p.x;
    while (l > 0 && !mark(l - 1, p.y) && inside(l - 1, p.y)) --l;
    while (r + 1 < s.width && !mark(r + 1, p.y) && inside(r + 1, p.y)) ++r;
    for (int i = l; i <= r; ++i) mark(i, p.y) = 1;
    fill.push_back({p.y, l, r + 1});
    for (int ny : {p.y - 1, p.y + 1}) {
      if (ny < 0 || ny >= s.height) continue;
      bool run = false;
      for (int i = l; i <= r; ++i) {
        const bool open = !mark(i, ny) && inside(i, ny);
        // Only the first pixel of each open stretch is pushed, because the search widens it
        // sideways later. Open pixels at 2, 3, 4 and 7 push just 2 and 7, which keeps the stack
        // small.
        if (open && !run) stack.push_back({i, ny});
        run = open;
      }
    }
  }
  // Laying everything at the end keeps the colour tests on the original picture; a hatched brush
  // or one of the searched colour would otherwise mislead them.
  d_->Lay(fill, BrushInk(brush_, pmCopy));
  Changed();
}
