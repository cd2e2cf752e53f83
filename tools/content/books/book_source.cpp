/*
 * Reads a book's text file and its drawings into a BookSource, and stops with a ContentError at
 * the first thing it cannot accept. BookReader works in two passes. ReadLine sorts each line into
 * a section, a setting, a rig part or a sticker and fills the book in file order, with the last
 * section deciding where a line belongs. When all names and strip positions are known, Link turns
 * names into indexes and moves stickers to their strip's place. What suits the game, such as a
 * sticker's least size, is left to BookCheck.
 */
#include "content/books/book_source.h"

#include <algorithm>
#include <cmath>

#include <fmt/ranges.h>

#include "content/bake/content_error.h"

namespace peel::content {
namespace {

using Words = std::vector<std::string>;
using Names = std::initializer_list<std::string_view>;

// Each list is in the order of its enumeration.
const Names Animations{"none", "bob", "sway", "hop", "pulse", "spin", "drift", "twinkle"};
const Names Categories{"none", "nature", "culture", "medieval", "architecture", "events"};
const Names Purchases{"none", "gems", "videos", "cash"};
const Names Events{"none",   "advent",    "winter",       "lunar",     "easter",
                   "earth",  "summer",    "space",        "olympics",  "firework",
                   "autumn", "halloween", "thanksgiving", "winter-v2", "valentine"};

// The position in the list becomes the value, so a word inserted in the middle without the same
// change to the enumeration shifts all later ones. In Purchases, "videos" is 2.
template <class Enum>
Enum Choose(std::string_view word, Names names) {
  const auto found = std::ranges::find(names, word);
  if (found == names.end()) {
    throw ContentError("\"{}\" should be one of: {}", word, fmt::join(names, ", "));
  }
  return static_cast<Enum>(found - names.begin());
}

std::vector<float> Numbers(std::string_view text, size_t count) {
  std::vector<float> numbers = ParseNumbers(text);
  if (numbers.size() != count) throw ContentError("\"{}\" should be {} number(s)", text, count);
  return numbers;
}

float Number(std::string_view text) { return Numbers(text, 1)[0]; }

int Count(std::string_view text) {
  const float number = Number(text);
  // "3" is a count; "-1" and "2.5" are refused, the latter because floor makes it 2.
  if (number < 0 || number != std::floor(number)) throw ContentError("\"{}\" is no count", text);
  return static_cast<int>(number);
}

Vec2 Point(std::string_view text) {
  const std::vector<float> numbers = Numbers(text, 2);
  return {numbers[0], numbers[1]};
}

// The text before and after the first `separator`.
std::pair<std::string, std::string> Halve(std::string_view text, char separator) {
  // Without a separator the second half is empty, so "gift" gives "gift" and "". Later separators
  // stay: "title: Sea: Night" gives "title" and "Sea: Night".
  const size_t at = std::min(text.find(separator), text.size());
  return {std::string(Trim(text.substr(0, at))),
          std::string(Trim(text.substr(std::min(at + 1, text.size()))))};
}

class BookReader {
 public:
  explicit BookReader(const Path& file) {
    book.file = file;
    book.text = ReadFile(file);
    // The main page is page 0 from the start and has no name, so stickers written before any
    // section land on it.
    book.pages.emplace_back();
  }

  BookSource Read() && {
    // This comes before the lines, because ReadSection looks at the mode.
    Blaming(book.file.string(), [&] { ReadFileName(); });
    for (const SourceLine& line : MeaningfulLines(book.text)) {
      lineNumber = line.number;
      Blaming(book.Where(line.number), [&] { ReadLine(line.text); });
    }
    // An emblem without stickers or buildings stands for a book still to come. Its page has to go
    // before LoadBackdrops, which would demand a drawing for it.
    if (book.emblem && book.stickers.empty() && book.buildings.empty()) book.pages.clear();
    for (PageSource& page : book.pages) LoadBackdrops(page);
    for (size_t index = 0; index < book.stickers.size(); ++index) {
      Blaming(book.WhereSticker(index), [&] { Link(book.stickers[index], links[index]); });
    }
    return std::move(book);
  }

 private:
  // The names in a sticker's line, which may stand for things further down the file.
  struct Links {
    std::string opens;
    Words reveals;
  };

  void ReadFileName() {
    // absolute gives a bare file name its folder too, which a relative path may lack.
    const std::string folder = absolute(book.file).parent_path().filename();
    const auto mode = std::ranges::find(LevelMode::All, folder,
                                        [](const LevelMode* each) { return FolderOf(*each); });
    if (mode == LevelMode::All.end() || *mode == &LevelMode::Hard) {
      throw ContentError("\"{}\" is not the folder of a mode whose books are written", folder);
    }
    book.mode = *mode;
    // 12_harbor gives 12; a name without an underscore must be a number as a whole.
    const std::string number = Halve(book.file.stem().string(), '_').first;
    book.metadata.levelNumber =
        Blaming("its name starts with its number", [&] { return Count(number); });
  }

  void ReadLine(std::string_view text) {
    // There is at least one word, because MeaningfulLines drops blank lines. A setting needs its
    // colon at the end of the first word, so "title:Sea" without a blank is read as a sticker
    // line.
    const Words words = Split(text);
    if (text.starts_with('[') && text.ends_with(']')) {
      ReadSection(Split(text, "[] "));
    } else if (words[0].ends_with(':')) {
      const auto [key, value] = Halve(text, ':');
      // Page settings are tried first and depend on the section: at: is accepted in a strip and
      // refused elsewhere.
      if (!ReadPageSetting(key, value) && !ReadBookSetting(key, value)) {
        throw ContentError("\"{}:\" is not a setting that can stand here", key);
      }
    } else if (words[0] == "+") {
      ReadRigPart({words.begin() + 1, words.end()});
    } else {
      ReadSticker(words);
    }
  }

  void ReadSection(const Words& words) {
    // Any new section ends the building, or later stickers would become its levels.
    building = nullptr;
    if (words == Words{"main"}) {
      pageIndex = 0;
      return;
    }
    if (words.size() == 2 && words[0] == "building") {
      if (*book.mode != LevelMode::Building) throw ContentError("only a city has buildings");
      pageIndex = 0;
      // The pointer stays good while the vector does not grow, and it grows only here, where the
      // pointer is replaced.
      building = &book.buildings.emplace_back(BuildingSource{.line = lineNumber, .name = words[1]});
      return;
    }
    if (words.size() != 2 || (words[0] != "nested" && words[0] != "strip")) {
      throw ContentError("a section is [main], [nested NAME], [strip NAME] or [building NAME]");
    }
    pageIndex = FindPage(words[1]);
    // A name met before continues that page, so a page's lines may be spread over several
    // sections.
    if (pageIndex < book.pages.size()) return;
    book.pages.push_back({.kind = words[0] == "nested" ? PageKind::Nested : PageKind::Strip,
                          .name = words[1],
                          .line = lineNumber});
  }

  bool ReadPageSetting(const std::string& key, const std::string& value) {
    PageSource& page = book.pages[pageIndex];
    if (key == "layer") {
      const auto [name, depth] = Halve(value, ' ');
      page.backdrops.push_back({.file = DrawingFile(name), .depth = Number(depth)});
    } else if (key == "stamp" && page.kind == PageKind::Nested) {
      page.stamp = value;
    } else if (key == "at" && page.kind == PageKind::Strip) {
      page.origin = Point(value);
    } else if (key == "unlock" && page.kind == PageKind::Strip) {
      page.unlockAt = Count(value);
    } else {
      return false;
    }
    return true;
  }

  bool ReadBookSetting(const std::string& key, const std::string& value) {
    LevelMetadata& metadata = book.metadata;
    if (key == "title") {
      metadata.title = value;
    } else if (key == "hard-title") {
      book.hardTitle = value;
    } else if (key == "category") {
      metadata.bookCategory = Choose<BookCategory>(value, Categories);
    } else if (key == "event") {
      metadata.levelEventType = Choose<LevelEventType>(value, Events);
    } else if (key == "purchase") {
      ReadPurchase(value);
    } else if (key == "keys") {
      metadata.keyUnlockPrice = Count(value);
    } else if (key == "videos") {
      metadata.minRvCount = Count(value);
    } else if (key == "planned-stickers") {
      metadata.stickerCount = Count(value);
    } else if (key == "emblem") {
      const auto [art, color] = Halve(value, ' ');
      book.emblem = Emblem{art, color};
    } else if (key == "focus") {
      book.focus = Point(value);
    } else if (key == "portrait") {
      book.portrait = Frame(value);
    } else if (key == "landscape") {
      book.landscape = Frame(value);
    } else if (key == "photo") {
      const std::vector<float> numbers = Numbers(value, 3);
      // Each photo: adds one more, while a repeated title: or category: replaces the earlier one.
      // The third number serves as both width and height.
      book.photos.push_back(Rect::FromCenter({numbers[0], numbers[1]}, Vec2(numbers[2])));
    } else {
      return false;
    }
    return true;
  }

  void ReadPurchase(const std::string& value) {
    const auto [name, amount] = Halve(value, ' ');
    const auto option = Choose<PurchaseOption>(name, Purchases);
    book.metadata.purchaseOptionInPremiumPage = option;
    // "videos 3" needs its count and "cash 5" its price; for the other options no amount is read.
    if (option == PurchaseOption::RV) book.metadata.minRvCountInPremiumPage = Count(amount);
    if (option == PurchaseOption::Cash) book.metadata.cashPriceInPremiumPage = Count(amount);
  }

  // Reads "art x y size" and the extras of any figure, and answers the other extras.
  static std::vector<std::pair<std::string, std::string>> ReadFigure(const Words& words,
                                                                     Figure& figure,
                                                                     StickerAnimation& animation) {
    constexpr size_t Required = 4;
    if (words.size() < Required) throw ContentError("a sticker is \"art x y size\" and its extras");
    figure = {
        .art = words[0], .foot = {Number(words[1]), Number(words[2])}, .size = Number(words[3])};
    // BookCheck later asks for at least 70 of stickers and building levels, but not of rig parts.
    if (figure.size <= 0) throw ContentError("its size must be above 0");
    std::vector<std::pair<std::string, std::string>> others;
    // "duck 300 420 120 turn=15 gift" fills the figure and leaves "gift" with an empty value for
    // the caller, which refuses what it does not know.
    for (size_t i = Required; i < words.size(); ++i) {
      const auto [key, value] = Halve(words[i], '=');
      if (key == "flip") {
        figure.flip = true;
      } else if (key == "turn") {
        figure.turn = Number(value);
      } else if (key == "color") {
        figure.color = value;
      } else if (key == "anim") {
        animation = Choose<StickerAnimation>(value, Animations);
      } else {
        others.emplace_back(key, value);
      }
    }
    return others;
  }

  static Rect Frame(std::string_view text) {
    const std::vector<float> numbers = Numbers(text, 4);
    // "100 200 300 500" becomes the corners (100, 200) and (400, 700).
    return {{numbers[0], numbers[1]}, {numbers[0] + numbers[2], numbers[1] + numbers[3]}};
  }

  // A line in a building's section is one of its levels: "art x y size cost=N".
  void ReadStep(const Words& words) {
    BuildingStepSource& step = building->steps.emplace_back(BuildingStepSource{.line = lineNumber});
    StickerAnimation animation = StickerAnimation::None;
    for (const auto& [key, value] : ReadFigure(words, step.figure, animation)) {
      if (key != "cost") throw ContentError("\"{}\" is not an extra of a building's level", key);
      step.cost = Count(value);
    }
    // ReadFigure takes anim= for any figure, so the refusal has to come after it. anim=none
    // passes.
    if (animation != StickerAnimation::None) throw ContentError("a building's level has no anim=");
  }

  void ReadSticker(const Words& words) {
    if (building != nullptr) return ReadStep(words);
    StickerSource& sticker = book.stickers.emplace_back();
    sticker.line = lineNumber;
    sticker.page = pageIndex;
    const auto extras = ReadFigure(words, sticker.figure, sticker.animation);
    // The art and the foot's y are the defaults for id= and depth=, so they are set before
    // ReadExtra may replace them. The depth is still relative to the section's page; Link adds the
    // strip's y.
    sticker.id = sticker.figure.art;
    sticker.depth = sticker.figure.foot.y;
    // The entry is made before the extras are read, since ReadExtra writes to links.back().
    links.emplace_back();
    for (const auto& [key, value] : extras) ReadExtra(sticker, key, value);
  }

  void ReadExtra(StickerSource& sticker, const std::string& key, const std::string& value) {
    if (key == "id") {
      sticker.id = value;
    } else if (key == "depth") {
      sticker.depth = Number(value);
    } else if (key == "moves") {
      sticker.movesTo = Point(value);
    } else if (key == "reveals") {
      links.back().reveals = Split(value, ",");
    } else if (key == "opens") {
      links.back().opens = value;
    } else if (key == "final") {
      sticker.finalArt = value;
    } else if (key == "gift") {
      sticker.hasGift = true;
    } else if (key == "build") {
      sticker.isBuild = true;
    } else {
      throw ContentError("\"{}\" is not an extra of a sticker", key);
    }
  }

  void ReadRigPart(const Words& words) {
    if (book.stickers.empty()) throw ContentError("a \"+\" line belongs to the sticker above it");
    // The part goes to the last sticker read, even when a section line stands between them.
    RigPartSource& part = book.stickers.back().rig.emplace_back();
    const auto extras = ReadFigure(words, part.figure, part.animation);
    if (!extras.empty()) throw ContentError("\"{}\" is not an extra of a rig", extras[0].first);
  }

  size_t FindPage(const std::string& name) const {
    return std::ranges::find(book.pages, name, &PageSource::name) - book.pages.begin();
  }

  Path DrawingFile(const std::string& name) const {
    // For 12_harbor.txt an empty name gives 12_harbor.svg, and "clouds" gives
    // 12_harbor.clouds.svg.
    return Path(book.file).replace_extension(name.empty() ? "svg" : name + ".svg");
  }

  void LoadBackdrops(PageSource& page) {
    // The page's own drawing goes in front of its layers, so the loop parses it first and
    // backdrops[0] has its viewBox by the time the layers are compared with it.
    page.backdrops.insert(page.backdrops.begin(), {.file = DrawingFile(page.name)});
    for (Backdrop& backdrop : page.backdrops) {
      const std::string svg = ReadFile(backdrop.file);
      // The book's lines have been read by now, so the drawings' text cannot be taken for more of
      // them.
      book.text += svg;
      backdrop.drawing = Blaming(backdrop.file.string(), [&] { return Drawing::Parse(svg); });
      // Puts the depth on the scale of the main page: a layer at 300 in a strip at y 1200 lies at
      // 1500.
      backdrop.depth += page.origin.y;
      const Rect& view = backdrop.drawing.viewBox;
      if (view.min != Vec2(0) || view.max != page.backdrops[0].drawing.viewBox.max) {
        throw ContentError("{}: its viewBox must be \"0 0 width height\" of its page",
                           backdrop.file.string());
      }
    }
  }

  void Link(StickerSource& sticker, const Links& names) const {
    const Vec2 origin = book.pages[sticker.page].origin;
    // Link must run once per sticker, as it adds in place. A foot at (50, 80) in a strip at (0,
    // 1200) becomes (50, 1280). Only strips accept at:, so on main and nested pages the origin
    // keeps its default.
    sticker.figure.foot += origin;
    sticker.depth += origin.y;
    if (sticker.movesTo) *sticker.movesTo += origin;
    for (RigPartSource& part : sticker.rig) part.figure.foot += origin;

    if (!names.opens.empty()) {
      // Only a nested page is accepted, so `opens` cannot become 0 here; BookCheck reads 0 as
      // opening nothing.
      sticker.opens = FindPage(names.opens);
      if (sticker.opens == book.pages.size() ||
          book.pages[sticker.opens].kind != PageKind::Nested) {
        throw ContentError("there is no [nested {}]", names.opens);
      }
    }
    for (const std::string& id : names.reveals) {
      // With two ducks and no id=, "duck" is ambiguous; an id= on one of them leaves the name to
      // the other.
      if (std::ranges::count(book.stickers, id, &StickerSource::id) != 1) {
        throw ContentError("it reveals \"{}\", which is not the art or id= of exactly one sticker",
                           id);
      }
      sticker.reveals.push_back(std::ranges::find(book.stickers, id, &StickerSource::id) -
                                book.stickers.begin());
    }
  }

  BookSource book;
  // Runs parallel to book.stickers: links[i] holds the names of stickers[i].
  std::vector<Links> links;
  // An index rather than a pointer, since book.pages grows while sections are read.
  size_t pageIndex = 0;
  BuildingSource* building = nullptr;  // The section being read, if it is a building's.
  int lineNumber = 0;
};

}  // namespace

BookSource BookSource::Read(const Path& file) { return BookReader(file).Read(); }

std::string BookSource::Where(int line) const { return fmt::format("{}:{}", file.string(), line); }

std::string BookSource::WhereSticker(size_t index) const {
  return fmt::format("{}: sticker {} ({})", Where(stickers[index].line), index + 1,
                     stickers[index].figure.art);
}

std::string BookSource::WhereBuilding(size_t index) const {
  return fmt::format("{}: building {} ({})", Where(buildings[index].line), index + 1,
                     buildings[index].name);
}

// Buildings are shown from 1 but levels from 0, in line with the "level 0" in CheckCity's message.
std::string BookSource::WhereStep(size_t building, size_t step) const {
  const BuildingSource& written = buildings[building];
  return fmt::format("{}: building {} ({}), level {}", Where(written.steps[step].line),
                     building + 1, written.name, step);
}

// BookReader finds a book's mode by comparing its folder with this, and shelf faults print it as
// the mode's name.
std::string_view FolderOf(const LevelMode& mode) {
  return mode == LevelMode::Normal ? "normal" : mode.id;
}

}  // namespace peel::content
