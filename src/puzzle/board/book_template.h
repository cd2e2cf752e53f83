#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/save/record.h"

namespace peel {

/// The loop that a placed sticker, or a part of its rig, plays around its resting pose.
enum class StickerAnimation {
  None = 0,
  Bob = 1,      ///< Floats gently up and down.
  Sway = 2,     ///< Leans from side to side about its foot, like a plant in the wind.
  Hop = 3,      ///< Jumps, lands with a squash, and rests.
  Pulse = 4,    ///< Swells and shrinks.
  Spin = 5,     ///< Turns slowly about its centre.
  Drift = 6,    ///< Glides a little to the left and to the right.
  Twinkle = 7,  ///< Shrinks and flares up.
};

/// One picture of a page, in its line version and in colour. Each fills a texture of its own.
struct BackgroundTemplate {
  std::string spriteNone;
  std::string spriteFullColored;
  Vec2 position{0};
  int sortingOrder = 0;

  void Describe(RecordFields& field);
};

/// The main page or a nested one: a rectangle of `size` around the origin, which its collider
/// covers.
struct PageTemplate {
  std::string name;
  Vec2 size{0};
  std::vector<BackgroundTemplate> backgrounds;  ///< The first one covers the page.
  std::string completionStamp;  ///< Pops in over a finished nested page; empty for none.

  void Describe(RecordFields& field);
};

/// One panel of a comic page.
struct ComicStripTemplate {
  std::string section;
  int unlockAt = 0;
  BackgroundTemplate locked;  ///< A padlock above the middle leaves room for the progress below.
  std::vector<BackgroundTemplate> backgrounds;  ///< The first one covers the panel.

  void Describe(RecordFields& field);
};

/// One moving picture of the rig that stands in for a placed sticker.
struct RigPartTemplate {
  std::string sprite;
  Vec2 position{0};      ///< From the slot.
  int sortingOrder = 0;  ///< Above the slot's.
  StickerAnimation animation = StickerAnimation::None;

  void Describe(RecordFields& field);
};

/// A sticker with its slot. The slot is neither turned nor scaled: the pictures already are.
struct StickerTemplate {
  int page = 0;         ///< An index into `pages`.
  std::string section;  ///< Its comic strip; empty on other pages.
  Vec2 position{0};
  int sortingOrder = 0;
  int number = 0;  ///< The badge of its card (its `customStickerUI`).

  /// These three are of one size, around the same centre.
  std::string white;    ///< The empty slot, with the number drawn in where the mode shows one.
  std::string outline;  ///< The die-cut, for the card and the hand.
  std::string color;    ///< The placed art.
  std::vector<Vec2> collider;  ///< The die-cut's edge, from the slot.

  StickerAnimation animation = StickerAnimation::None;
  std::vector<RigPartTemplate> rig;  ///< Includes the sticker's own picture; empty for none.
  std::vector<int> stickersToReveal;
  bool isBuildSticker = false;
  bool isMoving = false;
  Vec2 movingTargetPosition{0};

  int nestedBook = 0;  ///< The page that it opens; 0 for none.
  std::string final;   ///< What it turns into once that page is finished.
  Vec2 arrowOffset{0};

  void Describe(RecordFields& field);
};

/// A whole book as plain data, which the content tool writes and the board is built from.
/// Lengths are world units with y up, positions are centres on their own page, and pictures are
/// sprite names within the book's atlas.
///
/// The item "Items/Farm" is the two files "Items/Farm.json" and "Items/Farm.atlas". They lie in the
/// content folder when the book is built in, and else are the entries of its bundle.
struct BookTemplate {
  static constexpr std::string_view Folder = "Items/";
  static constexpr std::string_view Extension = ".json";

  float borderWidth = 0;
  int highSortingOrder = 0;               ///< Above everything on the main page.
  std::vector<PageTemplate> pages;        ///< The main page, then the nested ones.
  std::vector<StickerTemplate> stickers;  ///< By sticker index, those of nested pages included.
  std::vector<ComicStripTemplate> comicStrips;

  /// Reads a template whose every index, length and section is safe to use; only its sprite names
  /// remain to be looked up. Throws a DataError that starts with `source`.
  static BookTemplate Parse(std::string_view json, std::string_view source);
  std::string Serialize() const { return ToJson(*this); }

  void Describe(RecordFields& field);
};

}  // namespace peel
