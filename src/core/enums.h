#pragma once

#include <string>
#include <string_view>

// Enumerations that several features share. Their numbers are stored in saves, content and remote
// variables, so a value never changes its number.
namespace peel {

enum class PowerupType { None = 0, Compass = 1, Hint = 2, Bookmark = 3 };

/// The enumerator's name ("Hint"), which save keys are built from.
constexpr std::string_view ToString(PowerupType type) {
  switch (type) {
    case PowerupType::Compass:
      return "Compass";
    case PowerupType::Hint:
      return "Hint";
    case PowerupType::Bookmark:
      return "Bookmark";
    case PowerupType::None:
      break;
  }
  return "None";
}

/// The name in lower case ("hint"), as analytics and ad placements spell it.
inline std::string ToLowerName(PowerupType type) {
  std::string name(ToString(type));
  name.front() = static_cast<char>(name.front() - 'A' + 'a');
  return name;
}

/// The seasonal theme of a book.
enum class LevelEventType {
  Normal = 0,
  Advent = 1,
  Winter = 2,
  Lunar = 3,
  Easter = 4,
  Earth = 5,
  Summer = 6,
  Space = 7,
  Olympics = 8,
  Firework = 9,
  Autumn = 10,
  Halloween = 11,
  Thanksgiving = 12,
  WinterV2 = 13,
  Valentine = 14,
};

/// The filter under which the premium page lists a book.
enum class BookCategory {
  None = 0,
  Nature = 1,
  Culture = 2,
  Medieval = 3,
  Architecture = 4,
  Events = 5,
};

/// How the premium page sells a book: for keys, for rewarded videos or for money.
enum class PurchaseOption { None = 0, Gems = 1, RV = 2, Cash = 3 };

/// Which part of the meta game a new player meets first.
enum class MetaIntroMode { Control = 0, GachaEarly = 1, CityEarly = 2 };

enum class BookUILooks { Original = 0, LinearFTUE = 1, NewOriginal = 2 };

enum class SpecialItemType { Hotdog = 0, Perfume = 1, Kitsune = 2, Teapot = 3, ChiliCrab = 4 };

enum class SubscriptionMembership { NonMembership = 0, Weekly = 1, Silver = 2, Gold = 3 };

/// Where an audio ad plays.
enum class AudioAdPlacement { None = 0, Interstitial = 1, PowerupCompass = 2, FlyingRadio = 3 };

/// Normal deals cards in groups of three; Immediate refills each card at once.
enum class SpawnMode { Normal = 0, Immediate = 1 };

/// How a dropped sticker is matched with its slot.
enum class SnapMode { Distance = 0, Collision = 1 };

/// Normal drags stickers onto the page; Reverse peels them back off.
enum class GameMechanicMode { Normal = 0, Reverse = 1 };

}  // namespace peel
