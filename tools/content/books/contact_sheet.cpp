/*
 * Arranges painted pictures on a sheet 2000 pixels wide: a book's pages in two states, a city at
 * its successive levels, or a table of art. The two book sheets paint their panels first and copy
 * them over afterwards, since the sheet's height follows from the panels. RuleGrid writes the
 * book's own coordinates over a panel, so that positions can be read off it. The catalogue knows
 * its height from the number of names and fills its sheet cell by cell.
 */
#include "content/books/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "collections/city/city_book_template.h"
#include "content/books/city_baker.h"

namespace peel::content {
namespace {

constexpr float SheetWidth = 2000;
constexpr float Gap = 16;
// Four panels and five gaps fill the sheet: 4 * 480 + 5 * 16 = 2000. A row thus holds two nested
// pages in both states.
constexpr float NestedPanelWidth = (SheetWidth - Gap) / 4 - Gap;
constexpr float GridStep = 100;

Surface BlankSheet(float height, Surface::Pixel paper) {
  Surface sheet = Surface::Covering({{0, 0}, {SheetWidth, std::ceil(height)}}, 1);
  std::ranges::fill(sheet.Pixels(), paper);
  return sheet;
}

void RuleGrid(Surface& panel, const Lettering& letters) {
  const Rect& view = panel.View();
  // One pixel, measured in points. The markup uses the panel's coordinates, so strokes and letters
  // are multiples of this to look the same at any zoom.
  const float pixel = 1 / panel.Scale();
  std::string markup;
  for (const int axis : {0, 1}) {
    // Begins at the first multiple of 100 in view: a crop from 130 to 460 gets lines at 200, 300
    // and 400.
    for (float at = std::ceil(view.min[axis] / GridStep) * GridStep; at < view.max[axis];
         at += GridStep) {
      Vec2 from = view.min;
      Vec2 to = view.max;
      from[axis] = to[axis] = at;
      const bool isMajor = std::fmod(at, 5 * GridStep) == 0;
      markup +=
          fmt::format(R"(<path d="M{} {}L{} {}" stroke="#c0f" opacity=".45" stroke-width="{}"/>)",
                      from.x, from.y, to.x, to.y, pixel * (isMajor ? 2.2f : 0.8f));
      // The line is already written, so its start can now slide along it to where the label goes.
      from[1 - axis] += pixel * (axis == 0 ? 9 : 18);
      markup += letters.Markup(fmt::format("{}", at), from, 9 * pixel, "#000", "#fff", 2 * pixel);
    }
  }
  panel.DrawSvg(markup);
}

}  // namespace

Surface DrawContactSheet(const DrawnBook& book, const SheetOptions& options,
                         const ArtLibrary& art) {
  struct Panel {
    Surface picture;
    Vec2 corner;
  };
  std::vector<Panel> panels;
  Vec2 pen(Gap);
  float height = 0;
  const std::vector<PageSource>& pages = book.Source().pages;
  for (size_t page = 0; page < (options.crop ? 1 : pages.size()); ++page) {
    if (pages[page].kind == PageKind::Strip) continue;
    const Rect view = options.crop.value_or(pages[page].Area());
    // A wide main page fills a row with 1968 pixels, so its two states stand one above the other.
    // Otherwise they share a row at 976 pixels each.
    const bool isWide = view.Size().x > 1.3f * view.Size().y;
    const float width = page > 0 ? NestedPanelWidth : (SheetWidth - Gap) / (isWide ? 1 : 2) - Gap;
    for (const PageState state : {PageState::Numbered, PageState::Finished}) {
      Surface picture = Surface::Covering(view, width / view.Size().x);
      book.Paint(page, state, picture);
      if (options.hasGrid && state == PageState::Finished) RuleGrid(picture, art.Letters());
      // `height` is the lowest edge of the panels so far plus a gap, so a new row clears even the
      // tallest panel above it.
      if (pen.x + width > SheetWidth) pen = {Gap, height};
      height = std::max(height, pen.y + static_cast<float>(picture.Size().y) + Gap);
      panels.push_back({std::move(picture), pen});
      pen.x += width + Gap;
    }
  }

  Surface sheet = BlankSheet(height, {0x55, 0x33, 0x3B, 255});
  for (const Panel& panel : panels) {
    const Vec2 corner = glm::floor(panel.corner);
    sheet.Draw(panel.picture, {corner, corner + Vec2(panel.picture.Size())});
  }
  return sheet;
}

Surface DrawCitySheet(const DrawnBook& book, const SheetOptions& options, const ArtLibrary& art) {
  const BookSource& source = book.Source();
  const Rect view = options.crop.value_or(source.pages[0].Area());
  const float width = (SheetWidth - Gap) / 2 - Gap;
  const float scale = width / view.Size().x;
  std::vector<Surface> panels;
  // The pale page, then the city at each level, the last with the two frames drawn in.
  for (int level = -1; level < static_cast<int>(CityBookTemplate::LevelsPerBuilding); ++level) {
    // The size is the same at every level, which lets the first panel's height set the rows below.
    Surface panel = PaintCity(book, art, level, view, glm::ivec2(glm::round(view.Size() * scale)));
    if (options.hasGrid && level >= 0) RuleGrid(panel, art.Letters());
    panels.push_back(std::move(panel));
  }
  std::string frames;
  for (const auto& [frame, color] :
       {std::pair(source.portrait, "#f0f"), {source.landscape, "#0cf"}}) {
    if (!frame) continue;
    frames +=
        fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="none" stroke="{}"
                                 stroke-width="{}"/>)",
                    frame->min.x, frame->min.y, frame->Width(), frame->Height(), color, 3 / scale);
  }
  panels.back().DrawSvg(frames);

  const float rowHeight = static_cast<float>(panels[0].Size().y) + Gap;
  // The number of rows is rounded up: five panels need three.
  Surface sheet = BlankSheet(Gap + rowHeight * static_cast<float>((panels.size() + 1) / 2),
                             {0x55, 0x33, 0x3B, 255});
  for (size_t index = 0; index < panels.size(); ++index) {
    const Vec2 corner = glm::floor(Vec2(Gap + static_cast<float>(index % 2) * (width + Gap),
                                        Gap + static_cast<float>(index / 2) * rowHeight));
    sheet.Draw(panels[index], {corner, corner + Vec2(panels[index].Size())});
  }
  return sheet;
}

Surface DrawCatalogue(const std::vector<std::string>& names, const ArtLibrary& art) {
  constexpr size_t Columns = 14;
  constexpr float Cell = SheetWidth / Columns;
  constexpr float LabelHeight = 12;
  // Rounds up, so 15 names take two rows. An empty list still gets one row, and with it a sheet
  // that has some height.
  const size_t rows = std::max<size_t>((names.size() + Columns - 1) / Columns, 1);
  Surface sheet = BlankSheet(static_cast<float>(rows) * Cell, {0xE8, 0xDC, 0xCC, 255});
  for (size_t i = 0; i < names.size(); ++i) {
    const Vec2 corner = Vec2(i % Columns, i / Columns) * Cell;
    // The cell is a surface of its own that views its part of the sheet, so art reaching beyond it
    // is cut off instead of covering its neighbours.
    Surface cell = Surface::Covering({corner, corner + Cell}, 1);
    art.Draw(Figure{names[i], corner + Cell * Vec2(0.5f, 0.8f), Cell * 0.75f}, cell);
    // The letter size at which the name just fits, with 4 pixels to spare. A name 20 wide at size
    // 1 gets about 6.9 instead of 12.
    const float fitting = (Cell - 4) / art.Letters().Width(names[i], 1);
    cell.DrawSvg(art.Letters().Markup(names[i], corner + Cell * Vec2(0.5f, 0.9f),
                                      std::min(LabelHeight, fitting), "#000"));
    sheet.Draw(cell);
  }
  return sheet;
}

}  // namespace peel::content
