/*
 * Turns markup that borrows art into plain SVG and draws it. Expand replaces the borrowing
 * elements; for each figure Place measures the art with InkBounds, fetches it with Resolve and
 * wraps it in a transform. Resolve expands a prop's own markup in turn, so these four call each
 * other and pass a nesting count that stops a prop from containing itself. Props and paints are
 * read at construction, while the font and the measurements are filled in on demand under one
 * mutex.
 */
#include "content/art/art_library.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include <glm/geometric.hpp>

#include "content/bake/content_error.h"

namespace peel::content {
namespace {

// Raise this when the same art would be drawn differently.
constexpr int DrawingVersion = 2;

// Resolve counts from 0, so seven props may stand one inside another and the eighth throws.
constexpr int DeepestNesting = 6;
constexpr int MeasuringPixels = 256;
constexpr int MostScattered = 2000;
constexpr int ScatterCandidates = 6;

std::string DefaultColor(const Drawing& drawing) {
  const auto found = drawing.rootAttributes.find("color");
  return found == drawing.rootAttributes.end() ? "#fff" : found->second;
}

float LongerSide(const Rect& box) { return std::max(box.Size().x, box.Size().y); }

Figure FigureOf(const SvgElement& element) {
  return {.art = element.Text("art"),
          .turn = element.attributes.contains("turn") ? element.Numbers("turn", 1)[0] : 0,
          .color = element.Text("color")};
}

std::vector<Figure> PutFigures(const SvgElement& element) {
  // Every three numbers make one figure, and a negative size mirrors it: "10 20 -30" puts the foot
  // at (10, 20) with size 30, flipped.
  const std::vector<float> at = ParseNumbers(element.Text("at"));
  if (at.empty() || at.size() % 3 != 0) throw ContentError("at should be \"x y size, x y size…\"");
  std::vector<Figure> figures;
  for (size_t i = 0; i < at.size(); i += 3) {
    Figure& figure = figures.emplace_back(FigureOf(element));
    figure.foot = {at[i], at[i + 1]};
    figure.size = std::abs(at[i + 2]);
    figure.flip = at[i + 2] < 0;
  }
  return figures;
}

// Evenly but loosely spread: each figure takes the loneliest of a few random places.
std::vector<Figure> ScatteredFigures(const SvgElement& element) {
  const std::vector<float> area = element.Numbers("in", 4);
  const std::vector<float> sizes = element.Numbers("size", 2);
  // Clamped before the cast, as a negative float has no defined value as a size_t. The cap also
  // bounds the work, which grows with the square of the count: 2000 figures take about 12 million
  // distances.
  const auto count =
      static_cast<size_t>(std::clamp<float>(element.Numbers("count", 1)[0], 0, MostScattered));
  // Neither count nor size is part of the seed, so raising the count keeps the figures already
  // placed, and changing the sizes moves no foot.
  std::mt19937 random(static_cast<uint32_t>(Fingerprint()
                                                .Add(element.Text("art"))
                                                .Add(element.Text("in"))
                                                .Add(element.Text("seed"))
                                                .Value()));
  // The standard distributions differ between libraries, and a bake must not.
  const auto fraction = [&] { return static_cast<float>(random() % 10000) / 10000; };

  std::vector<Figure> figures;
  while (figures.size() < count) {
    Figure figure = FigureOf(element);
    float bestRoom = -1;
    for (int attempt = 0; attempt < ScatterCandidates; ++attempt) {
      // Braces evaluate from left to right, so x always takes its random number before y;
      // parentheses would leave that order to the compiler.
      const Vec2 foot{area[0] + fraction() * area[2], area[1] + fraction() * area[3]};
      // No two places in the area are further apart than its width plus height, so this start
      // never hides a real distance. For the first figure all candidates tie, and the first is
      // kept.
      float room = area[2] + area[3];
      for (const Figure& other : figures) room = std::min(room, Distance(foot, other.foot));
      if (room > bestRoom) std::tie(bestRoom, figure.foot) = std::pair(room, foot);
    }
    figure.size = glm::mix(sizes[0], sizes[1], fraction());
    figure.flip = fraction() < 0.5f;
    figures.push_back(figure);
  }
  // Figures lower in the picture are drawn later, over those behind them. Equal heights keep the
  // order in which they were placed.
  std::ranges::stable_sort(figures, {}, [](const Figure& figure) { return figure.foot.y; });
  return figures;
}

}  // namespace

ArtLibrary::ArtLibrary(const Path& contentFolder)
    : fontFile(contentFolder /
               "node_modules/@fontsource/fredoka/files/fredoka-latin-600-normal.woff"),
      set(contentFolder) {
  for (const Path& file : FindFiles(contentFolder / "props", ".svg")) {
    if (!props.emplace(file.stem(), ReadFile(file)).second) {
      throw ContentError("{}: another prop has this name", file.string());
    }
  }
  const Path paintsFile = contentFolder / "paints.svg";
  paints =
      Blaming(paintsFile.string(), [&] { return Drawing::Parse(ReadFile(paintsFile)).markup; });
}

// The reference outlives the lock because the lettering, once made, is never replaced.
const Lettering& ArtLibrary::Letters() const {
  const std::scoped_lock lock(caches);
  if (!lettering) lettering.emplace(fontFile);
  return *lettering;
}

std::vector<std::string> ArtLibrary::Search(std::string_view word) const {
  std::vector<std::string> names = set.Search(word);
  for (const auto& [name, svg] : props) {
    if (word == "props" || HasWord(name, word)) names.push_back(name);
  }
  return names;
}

void ArtLibrary::AddInputs(std::string_view text, Fingerprint& inputs) const {
  inputs.Add(DrawingVersion).Add(set.Version());
  // Each prop's text is added once, which also ends the walk when props name each other.
  std::set<std::string> seen;
  std::vector<std::string_view> pending{text};
  while (!pending.empty()) {
    const std::string_view source = pending.back();
    pending.pop_back();
    inputs.Add(source);
    if (source.find("url(#") != std::string_view::npos) inputs.Add(paints);
    // Any word that is a prop's name counts: a needless bake is cheaper than a missed one.
    for (const std::string& word : Split(source, " \t\r\n\"'=:")) {
      const auto prop = props.find(word);
      if (prop != props.end() && seen.insert(word).second) pending.push_back(prop->second);
    }
  }
}

// Agrees with where Place draws. Ink of 20 by 10 at size 40 and foot (100, 200) becomes 40 by 20,
// spanning x from 80 to 120 and y from 180 to 200.
Rect ArtLibrary::Bounds(const Figure& figure) const {
  const Rect ink = InkBounds(figure, 0);
  const Vec2 size = ink.Size() * figure.size / LongerSide(ink);
  return Rect::FromCenter(figure.foot - Vec2(0, size.y / 2), size);
}

void ArtLibrary::Draw(const Figure& figure, Surface& surface) const {
  DrawExpanded(Place(figure, 0), surface);
}

void ArtLibrary::Draw(std::string_view markup, Surface& surface) const {
  DrawExpanded(Expand(markup, 0), surface);
}

Drawing ArtLibrary::Resolve(const std::string& name, int nesting) const {
  const auto prop = props.find(name);
  if (prop == props.end()) return set.At(name);
  return Blaming("prop " + name, [&] {
    // Looking in the set loads the whole package, so a clash of names shows up when the prop is
    // used, not at construction.
    if (set.Find(name)) throw ContentError("the art set already has a picture of this name");
    if (nesting > DeepestNesting) throw ContentError("it contains itself");
    Drawing drawing = Drawing::Parse(prop->second);
    drawing.markup = Expand(drawing.markup, nesting + 1);
    return drawing;
  });
}

// In the art's own coordinates, once turned about their origin.
Rect ArtLibrary::InkBounds(const Figure& figure, int nesting) const {
  // Mirroring comes after turning, so a flipped figure is turned the other way first.
  const float turn = figure.flip ? -figure.turn : figure.turn;
  const std::pair key(figure.art, turn);
  // The lock ends with this if. The mutex is not recursive, and resolving a prop can come back
  // here or to Letters. Two threads may therefore measure the same art, with the same result.
  if (const std::scoped_lock lock(caches); inkByArtAndTurn.contains(key)) {
    return inkByArtAndTurn.at(key);
  }
  const Drawing drawing = Resolve(figure.art, nesting);
  // The probe is centred where the viewBox's middle lands after the turn: for a 32 by 32 box
  // turned by 90 degrees, (16, 16) goes to (-16, 16). Its side is the box's diagonal, so the
  // corners stay inside at any angle.
  const Vec2 middle = drawing.viewBox.Center();
  const Vec2 axis(std::cos(Radians(turn)), std::sin(Radians(turn)));
  const Vec2 turned = middle.x * axis + middle.y * Vec2(-axis.y, axis.x);
  const Vec2 reach(glm::length(drawing.viewBox.Size()));
  Surface probe(Rect::FromCenter(turned, reach), glm::ivec2(MeasuringPixels));
  const Rect ink = Blaming(figure.art, [&] {
    DrawExpanded(fmt::format(R"svg(<g transform="rotate({})">{}</g>)svg", turn, drawing.markup),
                 probe);
    // Empty ink would have a longer side of 0, by which Place and Bounds divide.
    if (probe.InkBounds().IsEmpty()) throw ContentError("nothing is drawn in its viewBox");
    return probe.InkBounds();
  });
  const std::scoped_lock lock(caches);
  return inkByArtAndTurn[key] = ink;
}

std::string ArtLibrary::Place(const Figure& figure, int nesting) const {
  const Rect ink = InkBounds(figure, nesting);
  const Drawing drawing = Resolve(figure.art, nesting);
  const float scale = figure.size / LongerSide(ink);
  const float mirror = figure.flip ? -1 : 1;
  // The transforms apply from right to left: turn about the origin, bring the middle of the ink's
  // lower edge to (0, 0), scale and mirror, then move to the foot. With ink from (4, 2) to (28,
  // 30), size 56 gives scale 2, and foot (100, 200) sends the corner (4, 2) to (76, 144).
  return fmt::format(
      R"svg(<g color="{}" transform="translate({} {}) scale({} {}) translate({} {}) rotate({})">{}</g>)svg",
      figure.color.empty() ? DefaultColor(drawing) : figure.color, figure.foot.x, figure.foot.y,
      scale * mirror, scale, -ink.Center().x, -ink.max.y, figure.turn * mirror, drawing.markup);
}

std::string ArtLibrary::Expand(std::string_view markup, int nesting) const {
  const auto placing = [&](auto figuresOf) {
    // Captures by copy, since figuresOf is a parameter of a call that has returned by the time
    // ReplaceElements runs this.
    return [=, this](const SvgElement& element) {
      std::string group = fmt::format(R"(<g opacity="{}">)", element.Text("opacity", "1"));
      for (const Figure& figure : figuresOf(element)) group += Place(figure, nesting);
      return group + "</g>";
    };
  };
  std::string text = ReplaceElements(markup, "put", placing(PutFigures));
  text = ReplaceElements(text, "scatter", placing(ScatteredFigures));
  return ReplaceElements(text, "letters", [&](const SvgElement& element) {
    constexpr float RimShare = 0.16f;
    // Here x, y and size; the rim grows with the size, so letters of size 50 get one of 8.
    const std::vector<float> at = element.Numbers("at", 3);
    return Letters().Markup(Trim(element.content), {at[0], at[1]}, at[2],
                            element.Text("fill", "#3B3355"), element.Text("rim"), at[2] * RimShare);
  });
}

void ArtLibrary::DrawExpanded(std::string markup, Surface& surface) const {
  // Last, so that a drawing's own paint of the same name wins.
  if (markup.find("url(#") != std::string::npos) markup += "<defs>" + paints + "</defs>";
  surface.DrawSvg(WithOpacityInPaint(markup));
}

}  // namespace peel::content
