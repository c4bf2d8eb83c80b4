/*
 * Checks what a TCanvas draws into a TBitmap, mostly by comparing small pictures written as rows
 * of letters. A test makes a picture with White or Paint, sets the pen, brush or copy mode on its
 * canvas, draws, and turns the result back into letters with Map, so a failed comparison prints
 * both pictures. Results that are large, depend on the font or have colours outside the legend are
 * read through Pixels instead. Settings belong to one bitmap's canvas and last until changed, so
 * table-driven cases build a new bitmap in each pass of the loop.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"

namespace {

// The colours must stay distinct: Map searches this table by colour and Paint by letter, and two
// letters with one colour would no longer survive the round trip.
const std::map<char, TColor> kLegend = {{'.', clWhite}, {'#', clBlack}, {'r', clRed},
                                        {'g', clLime},  {'b', clBlue},  {'y', clYellow}};

// The picture as rows of legend letters ('?' for any other colour).
std::vector<std::string> Map(TBitmap& bmp) {
  std::vector<std::string> rows;
  for (int y = 0; y < bmp.Height(); ++y) {
    std::string row;
    for (int x = 0; x < bmp.Width(); ++x) {
      char c = '?';
      for (const auto& [letter, colour] : kLegend)
        if (bmp.Canvas()->Pixels(x, y) == colour) c = letter;
      row += c;
    }
    rows.push_back(row);
  }
  return rows;
}

// A picture drawn from rows of legend letters.
void Paint(TBitmap& bmp, const std::vector<std::string>& rows) {
  // The width comes from the first row, so there must be at least one row and the others must be
  // as long. A letter missing from the legend, '?' included, makes at() throw.
  bmp.SetSize(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x) bmp.Canvas()->SetPixel(x, y, kLegend.at(rows[y][x]));
}

// Nothing is painted here: the tests rely on SetSize giving a new bitmap white pixels.
TBitmap White(int w, int h) {
  TBitmap bmp;
  bmp.SetSize(w, h);
  return bmp;
}

}  // namespace

TEST(GraphicsCanvas, PixelsOutsideThePictureMatchNoColourAndWritesThereAreDropped) {
  TBitmap bmp = White(4, 3);
  TCanvas* c = bmp.Canvas();
  // In a 4 x 3 picture the valid columns are 0 to 3 and the valid rows 0 to 2, so the first four
  // points lie one step beyond each edge and the last is far out on both axes.
  for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {100000, 5}}) {
    EXPECT_EQ(c->Pixels(x, y), clInvalid) << x << "," << y;
    c->SetPixel(x, y, clRed);
  }
  // A bounds check on the combined index alone would fail here: (4, 0) gives 0 * 4 + 4 = 4, which
  // is pixel (0, 1) of the next row.
  EXPECT_EQ(Map(bmp), (std::vector<std::string>{"....", "....", "...."}));
  c->SetPixel(3, 2, clRed);
  EXPECT_EQ(c->Pixels(3, 2), clRed);
  // A bitmap that was never sized still has a canvas, but even (0, 0) lies outside it.
  TBitmap empty;
  EXPECT_EQ(empty.Canvas()->Pixels(0, 0), clInvalid);
}

TEST(GraphicsCanvas, ShapesCoverLeftToRightMinusOneWithThePenOnTheirBorder) {
  struct Case {
    const char* name;
    TPenStyle pen;
    TBrushStyle brush;
    bool fillRect;
    std::vector<std::string> expected;
  };
  // For the box (1, 1, 6, 5) the right and bottom edges are left out: columns 1 to 5, rows 1 to 4.
  // Without a pen, Rectangle fills one column and one row less, columns 1 to 4 and rows 1 to 3,
  // while FillRect takes the whole box and ignores the pen.
  const Case cases[] = {
      {"pen and brush", psSolid, bsSolid, false, {"........", ".#####..", ".#rrr#..", ".#rrr#..", ".#####..", "........"}},
      {"clear brush", psSolid, bsClear, false, {"........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........"}},
      {"no pen", psClear, bsSolid, false, {"........", ".rrrr...", ".rrrr...", ".rrrr...", "........", "........"}},
      {"FillRect", psSolid, bsSolid, true, {"........", ".rrrrr..", ".rrrrr..", ".rrrrr..", ".rrrrr..", "........"}},
  };
  for (const Case& c : cases) {
    TBitmap bmp = White(8, 6);
    TCanvas* cv = bmp.Canvas();
    cv->Pen()->SetStyle(c.pen);
    cv->Brush()->SetColor(clRed);
    cv->Brush()->SetStyle(c.brush);
    if (c.fillRect)
      cv->FillRect(Rect(1, 1, 6, 5));
    else
      cv->Rectangle(1, 1, 6, 5);
    EXPECT_EQ(Map(bmp), c.expected) << c.name;
  }
}

TEST(GraphicsCanvas, FrameRectAndReversedRectangles) {
  TBitmap bmp = White(6, 5);
  bmp.Canvas()->Brush()->SetColor(clBlue);
  // The frame is one pixel wide and takes the brush's colour, not the pen's. Columns and rows 0 to
  // 3 are covered, and the inside is left as it was.
  bmp.Canvas()->FrameRect(Rect(0, 0, 4, 4));
  EXPECT_EQ(Map(bmp), (std::vector<std::string>{"bbbb..", "b..b..", "b..b..", "bbbb..", "......"}));
  bmp.Canvas()->FillRect(Rect(5, 5, 4, 4));  // reversed: nothing
  bmp.Canvas()->Brush()->SetColor(clRed);
  bmp.Canvas()->Rectangle(6, 5, 4, 3);  // reversed corners draw as (4, 3, 6, 5)
  // The swapped rectangle covers columns 4 and 5 of rows 3 and 4. At 2 x 2 it is all border, so
  // the black pen shows and the red brush does not.
  EXPECT_EQ(Map(bmp), (std::vector<std::string>{"bbbb..", "b..b..", "b..b..", "bbbb##", "....##"}));
}

TEST(GraphicsCanvas, LineToLeavesOutItsEndPoint) {
  // Four straight lines, four diagonals and one uneven slope, so that each direction of stepping
  // is covered from the same start.
  for (const auto& [ex, ey] : {std::pair{9, 5}, {1, 5}, {5, 9}, {5, 1}, {9, 9}, {1, 1}, {9, 1}, {1, 9}, {8, 3}}) {
    TBitmap bmp = White(11, 11);
    TCanvas* c = bmp.Canvas();
    c->MoveTo(5, 5);
    c->LineTo(ex, ey);
    EXPECT_EQ(c->Pixels(5, 5), clBlack) << ex << "," << ey;
    EXPECT_EQ(c->Pixels(ex, ey), clWhite) << ex << "," << ey;
    // The end point is not drawn, yet the pen position moves onto it, so a following LineTo would
    // start there and draw it.
    EXPECT_EQ(c->PenPos().x, ex);
    EXPECT_EQ(c->PenPos().y, ey);
    int drawn = 0;
    for (int y = 0; y < 11; ++y)
      for (int x = 0; x < 11; ++x) drawn += c->Pixels(x, y) == clBlack;
    // One pixel is drawn for each step along the longer axis, with the start counted and the end
    // not. For (8, 3) the distances are 3 and 2, so three pixels are black.
    EXPECT_EQ(drawn, std::max(std::abs(ex - 5), std::abs(ey - 5))) << ex << "," << ey;
  }
}

TEST(GraphicsCanvas, WidePensStyledPensAndPenModes) {
  TBitmap bmp = White(12, 7);
  TCanvas* c = bmp.Canvas();
  c->Pen()->SetWidth(3);
  // The line runs from column 2 to 10, and the checks read only columns 3 to 7, so the shape of
  // the wide pen's ends does not matter.
  c->MoveTo(2, 3);
  c->LineTo(10, 3);
  // Three rows thick, centred on the line.
  EXPECT_EQ(Map(bmp)[1].substr(3, 5), ".....");
  EXPECT_EQ(Map(bmp)[2].substr(3, 5), "#####");
  EXPECT_EQ(Map(bmp)[4].substr(3, 5), "#####");
  EXPECT_EQ(Map(bmp)[5].substr(3, 5), ".....");

  // A dotted pen: three on, three off; the gaps take the solid brush's colour.
  TBitmap dots = White(12, 1);
  dots.Canvas()->Pen()->SetStyle(psDot);
  dots.Canvas()->Brush()->SetColor(clYellow);
  dots.Canvas()->MoveTo(0, 0);
  // The end point, column 12, is just outside the picture, so leaving it out still draws columns 0
  // to 11: two full periods of six.
  dots.Canvas()->LineTo(12, 0);
  EXPECT_EQ(Map(dots)[0], "###yyy###yyy");

  // Xor twice gives the picture back.
  TBitmap x = White(6, 1);
  x.Canvas()->Pen()->SetMode(pmXor);
  x.Canvas()->Pen()->SetColor(clRed);
  x.Canvas()->MoveTo(0, 0);
  x.Canvas()->LineTo(4, 0);
  // White 0xFFFFFF xor red 0x0000FF gives 0xFFFF00, a colour the legend lacks, so the pixel is
  // read directly instead of through Map.
  EXPECT_EQ(x.Canvas()->Pixels(0, 0), static_cast<TColor>(clWhite ^ clRed));
  // The pen stands at column 4 after the first line. It has to go back to the start for the second
  // line to cover the same pixels.
  x.Canvas()->MoveTo(0, 0);
  x.Canvas()->LineTo(4, 0);
  EXPECT_EQ(Map(x)[0], "......");
}

TEST(GraphicsCanvas, EllipsesStayInsideTheirBoxAndAreSymmetric) {
  for (const auto& [w, h] : {std::pair{9, 7}, {10, 10}, {21, 6}, {3, 3}}) {
    // A margin of two pixels on each side makes any drawing outside the box visible, and keeps the
    // rows symmetric for the mirror check below.
    TBitmap bmp = White(w + 4, h + 4);
    bmp.Canvas()->Brush()->SetColor(clRed);
    bmp.Canvas()->Ellipse(2, 2, 2 + w, 2 + h);
    const std::vector<std::string> m = Map(bmp);
    // The starting values are out of reach, so an ellipse that draws nothing fails all four edge
    // checks.
    int left = 1000, right = -1, top = 1000, bottom = -1;
    for (int y = 0; y < h + 4; ++y)
      for (int x = 0; x < w + 4; ++x)
        if (m[y][x] != '.') left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    EXPECT_EQ(left, 2) << w << "x" << h;
    EXPECT_EQ(right, 2 + w - 1) << w << "x" << h;
    EXPECT_EQ(top, 2) << w << "x" << h;
    EXPECT_EQ(bottom, 2 + h - 1) << w << "x" << h;
    // With equal margins, each row must read the same backwards. This covers left against right,
    // not top against bottom.
    for (int y = 0; y < h + 4; ++y) EXPECT_EQ(m[y], std::string(m[y].rbegin(), m[y].rend())) << w << "x" << h;
    // Even in the 3 x 3 box the outline leaves the centre pixel, (3, 3), to the brush.
    EXPECT_EQ(m[2 + h / 2][2 + w / 2], 'r');
  }
}

TEST(GraphicsCanvas, PolygonFillsItsInsideAndOutlinesItsEdges) {
  TBitmap bmp = White(8, 7);
  bmp.Canvas()->Brush()->SetColor(clRed);
  // Corner points are themselves drawn, unlike the right and bottom of Rectangle: the shape
  // reaches column 6 and row 5. The edge from the last point back to the first is added without
  // repeating that point.
  bmp.Canvas()->Polygon({{1, 1}, {6, 1}, {6, 5}, {1, 5}});
  EXPECT_EQ(Map(bmp), (std::vector<std::string>{"........", ".######.", ".#rrrr#.", ".#rrrr#.", ".#rrrr#.",
                                               ".######.", "........"}));
}

TEST(GraphicsCanvas, HatchBrushesLayOnlyTheirLines) {
  TBitmap bmp = White(16, 16);
  bmp.Canvas()->Brush()->SetColor(clBlue);
  bmp.Canvas()->Brush()->SetStyle(bsHorizontal);
  bmp.Canvas()->FillRect(Rect(0, 0, 16, 16));
  const std::vector<std::string> m = Map(bmp);
  // Lines fall on rows 0 and 8. The rows between keep the white that was there, because a hatch
  // does not paint its gaps.
  for (int y = 0; y < 16; ++y) EXPECT_EQ(m[y], std::string(16, y % 8 == 0 ? 'b' : '.')) << y;
}

TEST(GraphicsCanvas, FloodFillFillsAClosedShapeAndNothingOutside) {
  const std::vector<std::string> shape = {"..........", ".######...", ".#....#...", ".#....###.",
                                          ".#......#.", ".########.", ".........."};
  TBitmap surface;
  Paint(surface, shape);
  surface.Canvas()->Brush()->SetColor(clRed);
  // A surface fill spreads over pixels of the given colour, here white. The shape widens below row
  // 3, so the fill has to go under the step to reach column 7 of row 4.
  surface.Canvas()->FloodFill(3, 3, clWhite, fsSurface);
  const std::vector<std::string> filled = {"..........", ".######...", ".#rrrr#...", ".#rrrr###.",
                                           ".#rrrrrr#.", ".########.", ".........."};
  EXPECT_EQ(Map(surface), filled);

  TBitmap border;
  Paint(border, shape);
  border.Canvas()->Brush()->SetColor(clRed);
  // A border fill spreads until it meets the given colour, so black is passed here. The inside is
  // white throughout, which is why both kinds give the same picture.
  border.Canvas()->FloodFill(3, 3, clBlack, fsBorder);
  EXPECT_EQ(Map(border), filled);

  // Started on a pixel of another colour, a surface fill does nothing.
  surface.Canvas()->Brush()->SetColor(clBlue);
  surface.Canvas()->FloodFill(1, 1, clWhite, fsSurface);
  EXPECT_EQ(Map(surface), filled);

  // A whole large picture fills without recursion.
  TBitmap big = White(2000, 2000);
  big.Canvas()->Brush()->SetColor(clLime);
  big.Canvas()->FloodFill(1000, 1000, clWhite, fsSurface);
  // Opposite corners, both reached from the middle, stand for the four million pixels.
  EXPECT_EQ(big.Canvas()->Pixels(0, 0), clLime);
  EXPECT_EQ(big.Canvas()->Pixels(1999, 1999), clLime);
}

TEST(GraphicsCanvas, CopyRectClipsOnBothSidesStretchesAndMirrors) {
  TBitmap src;
  Paint(src, {"rgb", "byr", "#.g"});
  struct Case {
    const char* name;
    TRect dest, source;
    std::vector<std::string> expected;
  };
  // Clipping one side must move the other along. With the destination at (-1, -1), pixel (0, 0)
  // takes source pixel (1, 1), the 'y', and not the 'r' of the source's corner. Where the source
  // runs past its picture, the destination keeps its white. A reversed destination mirrors the
  // copy, whereas FillRect draws nothing for one.
  const Case cases[] = {
      {"plain", Rect(1, 1, 4, 4), Rect(0, 0, 3, 3), {".....", ".rgb.", ".byr.", ".#.g.", "....."}},
      {"destination off the top left", Rect(-1, -1, 2, 2), Rect(0, 0, 3, 3), {"yr...", ".g...", ".....", ".....", "....."}},
      {"source beyond its picture", Rect(0, 0, 3, 3), Rect(1, 1, 4, 4), {"yr...", ".g...", ".....", ".....", "....."}},
      {"destination off the bottom right", Rect(3, 3, 6, 6), Rect(0, 0, 3, 3), {".....", ".....", ".....", "...rg", "...by"}},
      {"stretched twice", Rect(0, 0, 4, 4), Rect(0, 0, 2, 2), {"rrgg.", "rrgg.", "bbyy.", "bbyy.", "....."}},
      {"mirrored", Rect(3, 0, 0, 1), Rect(0, 0, 3, 1), {"bgr..", ".....", ".....", ".....", "....."}},
  };
  for (const Case& c : cases) {
    TBitmap dst = White(5, 5);
    dst.Canvas()->CopyRect(c.dest, src.Canvas(), c.source);
    EXPECT_EQ(Map(dst), c.expected) << c.name;
  }
  // Reduced by whole factors and by an uneven one: the middle pixel of each source run.
  TBitmap wide;
  Paint(wide, {"rgbyr#", "gbyr#.", "byr#.g", "yr#.gb"});
  // The letters follow from source column (2x + 1) * 6 / (2 * width), rounded down. Halving to 3
  // reads columns 1, 3 and 5; a third reads 1 and 4; five of six reads 0, 1, 3, 4 and 5, so column
  // 2 is dropped. Rows work alike with a height of 4. Off the left edge, the visible columns still
  // read 3 and 5, as they would unclipped.
  const struct {
    const char* name;
    TRect dest;
    std::vector<std::string> expected;
  } reductions[] = {
      {"halved", Rect(0, 0, 3, 2), {"br...", "r.b..", ".....", ".....", "....."}},
      {"a third", Rect(0, 0, 2, 1), {"y....", ".....", ".....", ".....", "....."}},
      {"five of six", Rect(0, 0, 5, 4), {"rgyr#", "gbr#.", "by#.g", "yr.gb", "....."}},
      {"halved off the left", Rect(-1, 0, 2, 2), {"r....", ".b...", ".....", ".....", "....."}},
  };
  for (const auto& c : reductions) {
    TBitmap dst = White(5, 5);
    dst.Canvas()->StretchDraw(c.dest, &wide);
    EXPECT_EQ(Map(dst), c.expected) << c.name;
  }
  // Within one picture, overlapping.
  TBitmap same;
  Paint(same, {"rgb.."});
  // Copying in place from left to right would read pixels already overwritten and give "rrrr.", so
  // the source has to be read as it was before the copy.
  same.Canvas()->CopyRect(Rect(1, 0, 4, 1), same.Canvas(), Rect(0, 0, 3, 1));
  EXPECT_EQ(Map(same)[0], "rrgb.");
}

// A new picture stretched from another ends as its SetSize and StretchDraw would
// leave it: opaque, every pixel is the source's; otherwise what lies under the
// stretch is the brush colour.
TEST(GraphicsCanvas, AStretchIntoANewPictureMatchesSizingAndStretchingIt) {
  TBitmap src;
  Paint(src, {"rgbyr#", "gbyr#.", "byr#.g", "yr#.gb"});
  struct Case {
    const char* name;
    bool transparent;
    TCopyMode mode;
    int w, h;
  };
  const Case cases[] = {{"halved", false, cmSrcCopy, 3, 2},   {"uneven", false, cmSrcCopy, 5, 3},
                        {"grown", false, cmSrcCopy, 8, 5},    {"transparent", true, cmSrcCopy, 3, 2},
                        {"inverted", false, cmSrcInvert, 3, 2}, {"empty", false, cmSrcCopy, 0, 2}};
  for (const Case& c : cases) {
    src.SetTransparent(c.transparent);
    TBitmap expected;
    expected.Canvas()->Brush()->SetColor(clLime);
    expected.Canvas()->SetCopyMode(c.mode);
    expected.SetSize(c.w, c.h);
    expected.Canvas()->StretchDraw(Rect(0, 0, c.w, c.h), &src);
    TBitmap made;
    // The target first holds a wider blue picture and is then emptied, so any old pixel that
    // StretchFrom wrongly kept would show up as a 'b'.
    Paint(made, {"bbbbbbbbb", "bbbbbbbbb"});
    made.Canvas()->Brush()->SetColor(clLime);
    made.Canvas()->SetCopyMode(c.mode);
    made.SetSize(0, 0);
    made.StretchFrom(src, c.w, c.h);
    EXPECT_EQ(made.Width(), c.w) << c.name;
    EXPECT_EQ(Map(made), Map(expected)) << c.name;
  }
}

TEST(GraphicsCanvas, CopyModesCombineSourceAndDestination) {
  TBitmap src;
  Paint(src, {"r"});
  // Red is 0x0000FF and yellow 0x00FFFF, so xor gives lime, 0x00FF00, and gives red, or gives
  // yellow. The inverted values are masked to 24 bits because ~ also sets the top byte, which is
  // not part of the colour.
  const std::pair<TCopyMode, TColor> cases[] = {
      {cmSrcCopy, clRed}, {cmSrcInvert, clYellow ^ clRed}, {cmSrcAnd, clYellow & clRed},
      {cmSrcPaint, clYellow | clRed}, {cmNotSrcCopy, ~clRed & 0xFFFFFF}, {cmBlackness, clBlack},
      {cmWhiteness, clWhite}, {cmDstInvert, ~clYellow & 0xFFFFFF}};
  for (const auto& [mode, expected] : cases) {
    TBitmap dst;
    Paint(dst, {"y"});
    dst.Canvas()->SetCopyMode(mode);
    dst.Canvas()->CopyRect(Rect(0, 0, 1, 1), src.Canvas(), Rect(0, 0, 1, 1));
    EXPECT_EQ(dst.Canvas()->Pixels(0, 0), expected) << std::hex << mode;
  }
}

TEST(GraphicsCanvas, TransparentDrawLeavesOutTheBottomLeftColour) {
  TBitmap stamp;
  Paint(stamp, {"grg", "rrr", "grg"});
  stamp.SetTransparent(true);
  TBitmap view;
  Paint(view, {"bbbbb", "bbbbb", "bbbbb"});
  // The stamp's bottom-left pixel is lime, so its four corners are skipped and the blue below
  // stays; only the red cross is drawn, one column in.
  view.Canvas()->Draw(1, 0, &stamp);
  EXPECT_EQ(Map(view), (std::vector<std::string>{"bbrbb", "brrrb", "bbrbb"}));

  // A colour set by hand wins over the bottom-left pixel.
  stamp.SetTransparentColor(clRed);
  Paint(view, {"bbbbb", "bbbbb", "bbbbb"});
  view.Canvas()->Draw(1, 0, &stamp);
  EXPECT_EQ(Map(view), (std::vector<std::string>{"bgbgb", "bbbbb", "bgbgb"}));

  // Opaque, every pixel is copied; stretched, the transparency holds too.
  stamp.SetTransparent(false);
  Paint(view, {"bbbbb", "bbbbb", "bbbbb"});
  view.Canvas()->Draw(2, 0, &stamp);
  EXPECT_EQ(Map(view), (std::vector<std::string>{"bbgrg", "bbrrr", "bbgrg"}));
  stamp.SetTransparent(true);
  // Back to the bottom-left pixel as the transparent colour; otherwise the red set by hand would
  // still be the one left out.
  stamp.SetTransparentMode(tmAuto);
  TBitmap big = White(6, 6);
  big.Canvas()->StretchDraw(Rect(0, 0, 6, 6), &stamp);
  EXPECT_EQ(Map(big), (std::vector<std::string>{"..rr..", "..rr..", "rrrrrr", "rrrrrr", "..rr..", "..rr.."}));
}

TEST(GraphicsCanvas, TextLaysItsBackgroundWithASolidBrush) {
  TBitmap bmp = White(120, 40);
  TCanvas* c = bmp.Canvas();
  c->Font()->SetColor(clBlue);
  c->Brush()->SetColor(clYellow);
  const int w = c->TextWidth("Hello"), h = c->TextHeight("Hello");
  // The background and position checks mean nothing for text of no size, so the test stops here.
  ASSERT_GT(w, 0);
  ASSERT_GT(h, 0);
  EXPECT_GT(c->TextWidth("HelloHello"), w);
  EXPECT_EQ(c->TextWidth(""), 0);
  c->TextOut(2, 2, "Hello");
  EXPECT_EQ(c->PenPos().x, 2 + w);
  int yellow = 0, blue = 0, other = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 120; ++x) {
      const TColor p = c->Pixels(x, y);
      // The text box starts at (2, 2) and leaves out column 2 + w and row 2 + h. Background colour
      // must not appear beyond it.
      const bool inside = x >= 2 && x < 2 + w && y >= 2 && y < 2 + h;
      if (p == clYellow) {
        yellow += 1;
        EXPECT_TRUE(inside) << x << "," << y;
      } else if (p == clBlue) {
        blue += 1;
      } else if (p != clWhite) {
        other += 1;
      }
    }
  EXPECT_GT(blue, 10);
  EXPECT_GT(yellow, blue);
  EXPECT_EQ(other, 0);  // no smoothing: only the two colours

  TBitmap clear = White(120, 40);
  clear.Canvas()->Brush()->SetStyle(bsClear);
  clear.Canvas()->TextOut(2, 2, "Hello");
  // The top right pixel of the text box. The width measured on the other canvas still applies,
  // since only the colour of that font was changed.
  EXPECT_EQ(clear.Canvas()->Pixels(2 + w - 1, 2), clWhite);
}
