#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/record.h"
#include "puzzle/board/book_template.h"

namespace peel {

/// One upgrade level of a building: its picture and the money that reaches it. Level 0 is the
/// bought building.
struct StickerUpgradeTemplate {
  std::string sprite;  ///< Within the book's atlas; it also names the building's mission.
  Vec2 position{0};    ///< Its centre on the page.
  int cost = 0;

  void Describe(RecordFields& field);
};

/// A building of a city. Every level stands on the same foot, and grows upwards from it.
struct StickerSetTemplate {
  std::string name;
  Vec2 foot{0};          ///< The middle of its lower edge, where its upgrade button goes.
  int sortingOrder = 0;  ///< Nearer buildings, whose feet are lower, draw in front.
  std::vector<StickerUpgradeTemplate> stickerUpgrades;

  void Describe(RecordFields& field);
};

/// The part of the page that a screen of one orientation shows, as a centre and a size.
struct CityFrameTemplate {
  Vec2 center{0};
  Vec2 size{0};

  void Describe(RecordFields& field);
};

/// A city book as plain data, which the content tool writes and the city is built from. Lengths
/// are world units with y up from the page's centre, and pictures are sprite names within the
/// book's atlas. It lies where a picture book does: "Items/Building_Paris.json" and ".atlas", in
/// the content folder or in a bundle.
struct CityBookTemplate {
  /// What every written city has: the city's progress and its cost tables count on it.
  static constexpr size_t BuildingCount = 5;
  static constexpr size_t LevelsPerBuilding = 5;

  Vec2 size{0};
  std::vector<BackgroundTemplate> backgrounds;  ///< The first one covers the page.
  std::vector<StickerSetTemplate> stickerSets;  ///< In the order of the saved upgrade indexes.
  CityFrameTemplate portrait;                   ///< What an upright screen shows of the page.
  CityFrameTemplate landscape;  ///< What a screen on its side shows: a wider band of the city.

  /// Reads a template whose every length, order and list is safe to use; only its sprite names
  /// remain to be looked up. Throws a DataError that starts with `source`.
  static CityBookTemplate Parse(std::string_view json, std::string_view source);
  std::string Serialize() const { return ToJson(*this); }

  /// Throws a DataError naming `source` unless every building has one level for each of `costs`,
  /// which would otherwise be read out of range when the costs replace the book's own.
  void RequireFits(std::span<const int> costs, std::string_view source) const;

  void Describe(RecordFields& field);
};

}  // namespace peel
