/*
 * Reads a book from JSON and refuses it unless its numbers and cross-references hold. Parse fills
 * the records through their Describe methods, then runs TemplateCheck, which throws at the first
 * broken rule. The check keeps the current list and index as members, so that Require can name the
 * entry at fault, and it collects comic strip sections for the sticker checks that follow.
 */
#include "puzzle/board/book_template.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

namespace peel {
namespace {

// Far beyond any real book, yet small enough that no sum of them overflows.
constexpr float LongestLength = 1000;
// Stays below the lowest BoardOrder value, 8990, which keeps template orders under those of the
// board's own arrows and frames.
constexpr int HighestOrder = 4900;
constexpr size_t MostColliderPoints = 256;

/// Refuses a template that would send the board out of range. Downloads can hold anything.
class TemplateCheck {
 public:
  TemplateCheck(const BookTemplate& book, std::string_view source) : book(book), source(source) {}

  void Run() {
    Require(!book.pages.empty() && !book.stickers.empty(), "needs a page and a sticker");
    RequireLength({book.borderWidth, 0});
    RequireOrder(book.highSortingOrder);
    CheckEach("pages", book.pages);
    // Strips go before stickers because checking a strip fills `sections`, which the sticker check
    // reads.
    CheckEach("comicStrips", book.comicStrips);
    CheckEach("stickers", book.stickers);
  }

 private:
  template <class T>
  void CheckEach(std::string_view name, const std::vector<T>& items) {
    list = name;
    // The loop counter is the member that Require and the page check read, so a Check must not
    // start another CheckEach.
    for (index = 0; index < items.size(); ++index) Check(items[index]);
  }

  void Check(const BackgroundTemplate& background) const {
    RequireLength(background.position);
    RequireOrder(background.sortingOrder);
  }

  void Check(const std::vector<BackgroundTemplate>& backgrounds) const {
    Require(!backgrounds.empty(), "has no background");
    for (const BackgroundTemplate& background : backgrounds) Check(background);
  }

  void Check(const PageTemplate& page) const {
    RequireLength(page.size);
    Require(page.size.x > 0 && page.size.y > 0, "has no size");
    Check(page.backgrounds);
    const auto triggers =
        std::ranges::count(book.stickers, static_cast<int>(index), &StickerTemplate::nestedBook);
    // Page 0 is exempt because nestedBook 0 means that a sticker opens nothing. Page 2, say, needs
    // exactly one sticker with nestedBook 2; with none or two the book is refused.
    Require(index == 0 || triggers == 1, "is not opened by exactly one sticker");
  }

  void Check(const ComicStripTemplate& strip) {
    Require(sections.insert(strip.section).second, "repeats a section");
    Require(strip.unlockAt >= 0, "unlocks at a negative count");
    Require(std::ranges::any_of(book.stickers,
                                [&](const StickerTemplate& sticker) {
                                  return sticker.page == 0 && sticker.section == strip.section;
                                }),
            "has no sticker");
    Check(strip.locked);
    Check(strip.backgrounds);
  }

  void Check(const StickerTemplate& sticker) const {
    Require(IsIndexOf(book.pages, sticker.page), "lies on no page");
    Require(IsIndexOf(book.pages, sticker.nestedBook), "opens no page");
    // Limits nesting to one level: only stickers of the main page open others.
    Require(sticker.page == 0 || sticker.nestedBook == 0, "opens a page from a nested page");
    // A section matters only on the main page of a book with strips; there it has to match one of
    // them.
    Require(sticker.page != 0 || sections.empty() || sections.contains(sticker.section),
            "names no comic strip");
    Require(sticker.collider.size() >= 3 && sticker.collider.size() <= MostColliderPoints,
            "has no usable collider");
    Require(sticker.sortingOrder > 0, "is not above the page");
    RequireOrder(sticker.sortingOrder);
    for (const Vec2& point : sticker.collider) RequireLength(point);
    for (const Vec2& point :
         {sticker.position, sticker.movingTargetPosition, sticker.arrowOffset}) {
      RequireLength(point);
    }
    for (const int revealed : sticker.stickersToReveal) {
      // Pointing strictly forward rules out self-reference and cycles: sticker 2 may reveal 3, but
      // not 2 or 1. The sign is tested in IsIndexOf before the cast.
      Require(IsIndexOf(book.stickers, revealed) && static_cast<size_t>(revealed) > index,
              "reveals no later sticker");
    }
    for (const RigPartTemplate& part : sticker.rig) {
      RequireLength(part.position);
      RequireOrder(part.sortingOrder);
    }
  }

  template <class T>
  static bool IsIndexOf(const std::vector<T>& items, int position) {
    return position >= 0 && static_cast<size_t>(position) < items.size();
  }

  void RequireLength(Vec2 length) const {
    // NaN fails these comparisons and is refused as well; both limits are inclusive, so 1000 and
    // -1000 pass.
    Require(std::abs(length.x) <= LongestLength && std::abs(length.y) <= LongestLength,
            "has a length out of range");
  }

  void RequireOrder(int order) const {
    Require(order >= 0 && order <= HighestOrder, "has a sorting order out of range");
  }

  void Require(bool holds, std::string_view fault) const {
    if (holds) return;
    // Until the first CheckEach no list is named and the message speaks of the whole book. Later
    // it reads like "Items/Farm: stickers[3] lies on no page".
    throw DataError(list.empty() ? fmt::format("{}: the book {}", source, fault)
                                 : fmt::format("{}: {}[{}] {}", source, list, index, fault));
  }

  const BookTemplate& book;
  std::string_view source;
  std::string_view list;
  size_t index = 0;
  std::set<std::string> sections;
};

}  // namespace

BookTemplate BookTemplate::Parse(std::string_view json, std::string_view source) {
  BookTemplate book = FromJson<BookTemplate>(json, source);
  TemplateCheck(book, source).Run();
  return book;
}

// The names are the keys in the book's JSON, so renaming one here breaks files already written.
void BackgroundTemplate::Describe(RecordFields& field) {
  field("spriteNone", spriteNone);
  field("spriteFullColored", spriteFullColored);
  field("position", position);
  field("sortingOrder", sortingOrder);
}

void PageTemplate::Describe(RecordFields& field) {
  field("name", name);
  field("size", size);
  field("backgrounds", backgrounds);
  field("completionStamp", completionStamp);
}

void ComicStripTemplate::Describe(RecordFields& field) {
  field("section", section);
  field("unlockAt", unlockAt);
  field("locked", locked);
  field("backgrounds", backgrounds);
}

void RigPartTemplate::Describe(RecordFields& field) {
  field("sprite", sprite);
  field("position", position);
  field("sortingOrder", sortingOrder);
  // Twinkle is the last StickerAnimation, given as the limit; an enumerator added after it has to
  // replace it here and in StickerTemplate.
  field("animation", animation, StickerAnimation::Twinkle);
}

void StickerTemplate::Describe(RecordFields& field) {
  field("page", page);
  field("section", section);
  field("position", position);
  field("sortingOrder", sortingOrder);
  field("number", number);
  field("white", white);
  field("outline", outline);
  field("color", color);
  field("collider", collider);
  field("animation", animation, StickerAnimation::Twinkle);
  field("rig", rig);
  field("stickersToReveal", stickersToReveal);
  field("isBuildSticker", isBuildSticker);
  field("isMoving", isMoving);
  field("movingTargetPosition", movingTargetPosition);
  field("nestedBook", nestedBook);
  field("final", final);
  field("arrowOffset", arrowOffset);
}

void BookTemplate::Describe(RecordFields& field) {
  field("borderWidth", borderWidth);
  field("highSortingOrder", highSortingOrder);
  field("pages", pages);
  field("stickers", stickers);
  field("comicStrips", comicStrips);
}

}  // namespace peel
