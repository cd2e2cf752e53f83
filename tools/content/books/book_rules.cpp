/*
 * Checks written books against the limits and counts that the game depends on, and collects the
 * faults as text instead of stopping at the first. FindFaults looks at one book through a
 * BookCheck, which sends a city down a path of its own and walks the settings, pages and stickers
 * of other books. FindShelfFaults compares the books with each other. Both return a list, which
 * Refuse turns into one exception. The functions near the end derive values from books, such as
 * the placed count that opens a strip.
 */
#include "content/books/book_rules.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/ranges.h>

#include "collections/city/city_book_template.h"
#include "content/bake/content_error.h"

namespace peel::content {
namespace {

// The win's paint brush shrinks to nothing at this zoom.
constexpr float LeastFarthestZoom = 5.5f;
// This is tighter than PhoneAspect: a page 1200 wide allows a view 1600 high here, but 2133 on the
// phone, so a page that passes for the tablet also passes for the phone.
constexpr float UprightTabletAspect = 0.75f;
constexpr float LongestPageSide = 4000;
// What fits between the top bar and the tray of the narrowest phone.
const Vec2 LargestNestedPage(1000, 1100);
// The messages below repeat 70, 4000, 11 and the page limits as plain text, so a changed constant
// needs its message changed too.
constexpr float LeastStickerSize = 70;
constexpr size_t MostStickers = 500;
// An event's ten milestones are reached by ten different stickers, and the last one by the win.
constexpr long LeastEventStickers = 11;
// Two slots of one art look alike unless one is this much larger.
constexpr float TellingSizeRatio = 1.25f;
// The daily calendar deals the books round in a cycle of this many days.
constexpr int DailyCycle = 90;
constexpr size_t PhotosPerCollection = 4;
constexpr size_t CityBuildings = CityBookTemplate::BuildingCount;
constexpr size_t CityLevels = CityBookTemplate::LevelsPerBuilding;

// Half the height of the largest view of this aspect that fits in the page. A page of 825 by 1100
// at 0.75 gives min(1100, 825 / 0.75) / 2 = 550 points, which are then converted to units.
float FarthestZoomAt(const Rect& page, float aspect) {
  return std::min(page.Size().y, page.Size().x / aspect) / 2 / PointsPerUnit;
}

// The index of the page's first sticker in file order, or stickers.size() when it has none;
// CheckPage tests for that.
size_t FirstStickerOn(const BookSource& book, size_t page) {
  return std::ranges::find(book.stickers, page, &StickerSource::page) - book.stickers.begin();
}

// The advent tree has checkpoints of its own instead.
bool HasMilestones(const LevelMetadata& metadata) {
  return metadata.levelEventType != LevelEventType::Normal &&
         metadata.levelEventType != LevelEventType::Advent;
}

// Sizes 100 and 124 look alike, 100 and 125 do not, because 125 < 100 * 1.25 is false. Colour is
// left out, so a different color= alone does not tell two slots apart.
bool LookAlike(const Figure& a, const Figure& b) {
  return a.art == b.art && a.flip == b.flip && a.turn == b.turn &&
         std::max(a.size, b.size) < std::min(a.size, b.size) * TellingSizeRatio;
}

// Checks one book, once: Run moves the list out, hence its &&. Require adds a fault under the
// prefix in `where`, so `where` must be set before each group of checks. A failed check does not
// stop the ones after it, so each must guard its own indexes.
class BookCheck {
 public:
  explicit BookCheck(const BookSource& book) : book(book) {}

  std::vector<std::string> Run() && {
    where = book.file.string();
    // A city without a page takes the general path, since CheckCity reads pages[0].
    if (Is(LevelMode::Building) && !book.pages.empty()) {
      CheckCity();
      return std::move(faults);
    }
    Require(book.buildings.empty() && !book.portrait && !book.landscape,
            "only a city has buildings, portrait: and landscape:");
    CheckSettings();
    for (size_t page = 0; page < book.pages.size(); ++page) {
      where = book.Where(book.pages[page].line);
      CheckPage(page);
    }
    for (size_t index = 0; index < book.stickers.size(); ++index) {
      where = book.WhereSticker(index);
      CheckSticker(index);
      CheckReveals(index);
    }
    return std::move(faults);
  }

 private:
  void Require(bool holds, std::string_view fault) {
    if (!holds) faults.push_back(fmt::format("{}: {}", where, fault));
  }

  bool Is(const LevelMode& mode) const { return *book.mode == mode; }

  void CheckSettings() {
    const LevelMetadata& metadata = book.metadata;
    Require(!metadata.title.empty(), "it needs a title:");
    // Without a page the rest is skipped; the photo check, for one, reads pages[0]. Number 0 marks
    // the coming-soon card, which any mode may have.
    if (book.pages.empty()) {
      Require(Is(LevelMode::Custom) || Is(LevelMode::Building) || metadata.levelNumber == 0,
              "a book of this mode needs a page with stickers");
      return;
    }
    Require(metadata.levelNumber > 0, "books are numbered from 1");
    Require(metadata.stickerCount == 0, "planned-stickers: is only for a book without a page");
    // Build stickers do not count: an event book of 12 stickers with 2 of them has 10 to place,
    // which is too few.
    const long toPlace = std::ranges::count(book.stickers, false, &StickerSource::isBuild);
    Require(toPlace > 0, "it needs a sticker to place");
    Require(!HasMilestones(metadata) || toPlace >= LeastEventStickers,
            "an event book needs at least 11 stickers to place, for its ten milestones");
    Require(book.stickers.size() <= MostStickers, "it has too many stickers");
    Require(
        !Is(LevelMode::Premium) || (metadata.keyUnlockPrice > 0 &&
                                    metadata.purchaseOptionInPremiumPage != PurchaseOption::None),
        "a Premium book needs keys: and purchase:");
    Require(!Is(LevelMode::Vip) || metadata.minRvCount > 0, "a Vip book needs videos:");
    Require(book.photos.empty() || Is(LevelMode::Normal), "only Normal books hold photos");
    if (metadata.levelEventType == LevelEventType::Advent) CheckAdventTree();
    for (const Rect& photo : book.photos) {
      Require(!photo.IsEmpty() && book.pages[0].Area().Contains(photo), "a photo: leaves the page");
    }
  }

  // The tree hangs any ornament on any of its places and the star on the top one, and the calendar
  // draws the star as the last sticker.
  void CheckAdventTree() {
    constexpr size_t Places = 24, Stickers = 50;
    Require(book.stickers.size() == Stickers && book.pages.size() == 1,
            "the advent tree is one page of 50 stickers: 24 places, the 24th at the top, and then "
            "pictures of ornaments, the last the star");
    // begin() + Places would run past the end of a shorter list.
    if (book.stickers.size() < Places) return;
    // y grows downwards, so the top place has the smallest y. On a tie min_element returns the
    // earlier sticker, so the 24th must be strictly higher than the other 23.
    const auto top =
        std::ranges::min_element(book.stickers.begin(), book.stickers.begin() + Places, {},
                                 [](const StickerSource& s) { return s.figure.foot.y; });
    Require(top == book.stickers.begin() + Places - 1, "the 24th sticker is the tree's top place");
  }

  // A city is always five buildings of five levels: the progress, the rewards and the cost tables
  // all count on that.
  void CheckCity() {
    const Rect page = book.pages[0].Area();
    Require(!book.metadata.title.empty(), "it needs a title:");
    Require(book.metadata.levelNumber > 0, "books are numbered from 1");
    Require(book.metadata.stickerCount == 0, "planned-stickers: is only for a book without a page");
    Require(book.stickers.empty(), "a city holds [building NAME] sections, not stickers");
    // The one backdrop is the page's own drawing, which BookReader adds itself; a layer: would
    // make two.
    Require(book.pages.size() == 1 && book.pages[0].backdrops.size() == 1,
            "a city is one page without layers");
    Require(book.buildings.size() == CityBuildings,
            fmt::format("a city has exactly {} buildings, and this one has {}", CityBuildings,
                        book.buildings.size()));
    CheckFrame("portrait:", book.portrait, page, false);
    CheckFrame("landscape:", book.landscape, page, true);
    std::set<std::string> names;
    for (size_t index = 0; index < book.buildings.size(); ++index) {
      const BuildingSource& building = book.buildings[index];
      where = book.WhereBuilding(index);
      Require(names.insert(building.name).second, "another building has this name");
      Require(building.steps.size() == CityLevels,
              fmt::format("a building has exactly {} levels, and this one has {}", CityLevels,
                          building.steps.size()));
      for (size_t step = 0; step < building.steps.size(); ++step) {
        where = book.WhereStep(index, step);
        const Figure& figure = building.steps[step].figure;
        Require(building.steps[step].cost.has_value(), "it needs its price, as cost=");
        Require(figure.size >= LeastStickerSize, "its size is at least 70");
        // The floats are compared exactly, so 640 and 640.5 are a fault. steps[0] exists here,
        // because the loop does not run for a building without levels.
        Require(figure.foot.y == building.steps[0].figure.foot.y,
                "every level stands on the ground of level 0, at its y");
      }
    }
  }

  void CheckFrame(std::string_view name, const std::optional<Rect>& frame, const Rect& page,
                  bool isWide) {
    if (!frame) return Require(false, fmt::format("it needs {} x y width height", name));
    Require(!frame->IsEmpty() && page.Contains(*frame), fmt::format("{} leaves the page", name));
    Require((frame->Width() > frame->Height()) == isWide,
            fmt::format("{} must be {} than it is high", name, isWide ? "wider" : "narrower"));
  }

  void CheckPage(size_t index) {
    const PageSource& page = book.pages[index];
    const Rect area = page.Area();
    if (page.kind == PageKind::Main) {
      Require(FarthestZoomAt(area, UprightTabletAspect) > LeastFarthestZoom,
              "the page must be more than 825 wide and 1100 high, for the farthest zoom");
      Require(std::max(area.max.x, area.max.y) <= LongestPageSide, "no side may exceed 4000");
      return;
    }
    Require(!Is(LevelMode::Daily), "a Daily book has one plain page");
    const size_t first = FirstStickerOn(book, index);
    Require(first < book.stickers.size(), "this section has no sticker");
    if (page.kind == PageKind::Nested) {
      Require(Rect{{0, 0}, LargestNestedPage}.Contains(area),
              "a nested page is at most 1000 by 1100");
      // `opens` holds a page index, so this counts the stickers that lead here: none and two are
      // both faults.
      Require(std::ranges::count(book.stickers, index, &StickerSource::opens) == 1,
              "exactly one sticker must open this page");
      return;
    }
    Require(book.pages[0].Area().Contains(area), "the strip leaves the page; see its at:");
    // With 6 stickers before the strip, a count of 7 could be reached only by placing one from the
    // strip itself or later. cmp_less_equal compares the int with the size_t without turning a
    // negative into a huge number.
    Require(
        std::cmp_less_equal(UnlockCount(book, index), first),
        fmt::format("unlock: may be at most {}, the stickers that come before the strip", first));
    // Page 0 is the main page, and later strips look back at this one, so each pair is compared
    // once.
    for (size_t other = 1; other < index; ++other) {
      Require(book.pages[other].kind != PageKind::Strip ||
                  book.pages[other].Area().Intersection(area).IsEmpty(),
              "the strip overlaps another; see its at:");
    }
  }

  void CheckSticker(size_t index) {
    const StickerSource& sticker = book.stickers[index];
    const PageKind kind = book.pages[sticker.page].kind;
    const bool isComic = std::ranges::count(book.pages, PageKind::Strip, &PageSource::kind) > 0;
    Require(sticker.figure.size >= LeastStickerSize, "a sticker's size is at least 70");
    Require(sticker.figure.size <= LongestPageSide, "it is larger than any page");
    Require(!isComic || kind != PageKind::Main, "in a comic, every sticker belongs to a strip");
    // Looking one sticker back is enough: if no sticker to place directly follows a build sticker,
    // the build stickers form the tail of the list.
    Require(index == 0 || sticker.isBuild || !book.stickers[index - 1].isBuild,
            "build stickers come last");
    Require(!sticker.isBuild || (kind == PageKind::Main && !sticker.hasGift && !sticker.movesTo),
            "a build sticker stands still on the main page and has no gift");
    Require(!sticker.isBuild || !Is(LevelMode::Daily), "a Daily book has no build stickers");
    // The build-sticker lesson waits for a tap that opens its page, and would wait for ever.
    Require(!sticker.isBuild || sticker.opens != 0,
            "a build sticker needs the page it opens, as opens=");
    Require(sticker.finalArt.empty() || sticker.opens != 0, "final= needs opens=");
    if (sticker.opens != 0) {
      Require(kind != PageKind::Nested, "a nested page cannot open another");
      // An opener at index 8 passes when its page begins at sticker 9 and fails when it begins at
      // 5. Build stickers are exempt, as they come last anyway.
      Require(sticker.isBuild || index < FirstStickerOn(book, sticker.opens),
              "it must come before the stickers of the page it opens");
    }
    // Without numbers, only its shape tells a slot from the others.
    if (!Is(LevelMode::Normal) && !Is(LevelMode::Daily)) return;
    // Each pair is tested once, from its later sticker, and only figures on the same sheet are
    // compared.
    for (size_t other = 0; other < index; ++other) {
      const StickerSource& twin = book.stickers[other];
      if (book.SheetOf(twin) != book.SheetOf(sticker) || !LookAlike(twin.figure, sticker.figure))
        continue;
      Require(false, fmt::format("without numbers it looks like the sticker on line {}; flip it, "
                                 "turn it or change its size by a quarter",
                                 twin.line));
    }
  }

  void CheckReveals(size_t index) {
    const StickerSource& sticker = book.stickers[index];
    for (const size_t target : sticker.reveals) {
      const StickerSource& hidden = book.stickers[target];
      // This also rules out a sticker that reveals itself, and with it any circle of reveals.
      Require(target > index, "it can only reveal later stickers");
      Require(hidden.page == sticker.page && !hidden.isBuild,
              "it can only reveal stickers to place on its own page");
      // `revealed` lasts over the whole book, so a second claim on a sticker is a fault, whether
      // it comes from another sticker or from a name given twice in one reveals= list.
      Require(revealed.insert(target).second, "another sticker already reveals " + hidden.id);
      // A strip shows all its slots as it opens, and a Daily page starts full.
      Require(book.pages[sticker.page].kind != PageKind::Strip && !Is(LevelMode::Daily),
              "strips and Daily books cannot hide stickers");
    }
  }

  const BookSource& book;
  std::string where;
  std::set<size_t> revealed;
  std::vector<std::string> faults;
};

// `claims` maps each taken text to its first holder. emplace leaves an existing entry alone, so a
// third book with the same title is also reported against the first.
void CheckNothingRepeats(std::span<const BookSource> shelf, std::vector<std::string>& faults) {
  std::map<std::string, const BookSource*> claims;
  const auto claim = [&](const std::string& what, const BookSource& book) {
    const auto [holder, isNew] = claims.emplace(what, &book);
    if (isNew) return;
    faults.push_back(fmt::format("{}: {} is taken by {}", book.file.string(), what,
                                 holder->second->file.string()));
  };
  for (const BookSource& book : shelf) {
    claim(fmt::format("{} number {}", FolderOf(*book.mode), book.metadata.levelNumber), book);
    claim(fmt::format("the title \"{}\"", book.metadata.title), book);
    // The Hard book derived from a Normal one needs a title too, so it is claimed here. A
    // hard-title: equal to the book's own title clashes with it and is reported.
    if (*book.mode == LevelMode::Normal)
      claim(fmt::format("the title \"{}\"", HardTitle(book)), book);
  }
}

// Looks only one number back: with books 1, 2 and 5, book 5 reports 4 as missing, and 3 shows up
// once 4 exists. Numbers 0 and 1 have nothing before them.
void CheckNoNumberIsMissing(std::span<const BookSource> shelf, std::vector<std::string>& faults) {
  for (const BookSource& book : shelf) {
    const int previous = book.metadata.levelNumber - 1;
    const auto isPrevious = [&](const BookSource& other) {
      // The modes are compared as pointers, which works because the reader takes each one from
      // LevelMode::All.
      return other.mode == book.mode && other.metadata.levelNumber == previous;
    };
    if (previous < 1 || std::ranges::any_of(shelf, isPrevious)) continue;
    faults.push_back(fmt::format("{}: {} number {} is missing before it", book.file.string(),
                                 FolderOf(*book.mode), previous));
  }
}

void CheckCounts(std::span<const BookSource> shelf, std::vector<std::string>& faults) {
  const int dailies = LevelCount(shelf, LevelMode::Daily);
  // The first test keeps a shelf without Daily books from dividing by 0. 30 of them fit the cycle,
  // 40 do not, as 90 % 40 is 10.
  if (dailies > 0 && DailyCycle % dailies != 0) {
    faults.push_back(fmt::format("there are {} Daily books, and their count must divide {}",
                                 dailies, DailyCycle));
  }
  size_t photos = 0;
  for (const BookSource& book : shelf) photos += book.photos.size();
  // Three Collection books need exactly 12 photos; one too many is a fault just like one too few.
  const size_t needed = LevelCount(shelf, LevelMode::Collection) * PhotosPerCollection;
  if (photos != needed) {
    faults.push_back(fmt::format(
        "the Collection books need {} photos, and the Normal books hold {}", needed, photos));
  }
}

}  // namespace

std::vector<std::string> FindFaults(const BookSource& book) { return BookCheck(book).Run(); }

std::vector<std::string> FindShelfFaults(std::span<const BookSource> shelf) {
  std::vector<std::string> faults;
  CheckNothingRepeats(shelf, faults);
  CheckNoNumberIsMissing(shelf, faults);
  CheckCounts(shelf, faults);
  return faults;
}

int LevelCount(std::span<const BookSource> shelf, const LevelMode& mode) {
  // The reader refuses the Hard folder, so no book carries that mode and counting it directly
  // would give 0.
  const LevelMode& written = mode == LevelMode::Hard ? LevelMode::Normal : mode;
  return static_cast<int>(std::ranges::count_if(shelf, [&](const BookSource& book) {
    return *book.mode == written && book.metadata.levelNumber > 0;
  }));
}

float FarthestZoom(const Rect& page) { return FarthestZoomAt(page, PhoneAspect); }

std::string HardTitle(const BookSource& book) {
  return book.hardTitle.empty() ? book.metadata.title + " (Hard)" : book.hardTitle;
}

int UnlockCount(const BookSource& book, size_t page) {
  // Cards are dealt three at a time, so by default a strip opens before its first card is dealt.
  constexpr int CardsInDeal = 3;
  const auto first = static_cast<int>(FirstStickerOn(book, page));
  // With 7 stickers before the strip, 7 / 3 * 3 = 6: its first card is the second of the third
  // deal, which starts when 6 are placed. A written unlock:, 0 included, takes precedence.
  return book.pages[page].unlockAt.value_or(first / CardsInDeal * CardsInDeal);
}

void Refuse(const std::vector<std::string>& faults) {
  // The faults go in as an argument, so braces in a title or file name are not read as format
  // fields.
  if (!faults.empty()) throw ContentError("{}", fmt::join(faults, "\n"));
}

}  // namespace peel::content
