#pragma once

#include <array>
#include <vector>

#include "collections/cards/card_album.h"
#include "economy/reward_so.h"

// What comes out of a pack. Nothing here credits anything.
namespace peel {

class GachaPack;
class JsonReader;

/// The chances of each kind of pack, and the amounts that they choose between.
struct PackOdds {
  static constexpr const char* File = "collections/packs.json";
  static constexpr size_t AmountCount = 3;

  struct Kind {
    std::array<int, AmountCount> moneyWeights{};
    int bonusPercent = 0;
    int hintWeight = 0;
    int compassWeight = 0;
    std::array<int, AmountCount> keyWeights{};
  };

  struct Amounts {
    std::array<int, AmountCount> money{};
    std::array<int, AmountCount> keys{};
  };

  /// That of the game's content, read on first use. Throws DataError.
  static const PackOdds& Get();

  std::array<Kind, 3> kinds;  ///< By pack type.
  Amounts usual;
  Amounts boosted;
  /// Paid for a card that its souvenir has no more use for.
  int compensationMoney = 0;
};

/// Where the player stands as a pack is given.
struct PackCircumstances {
  /// Power-ups are given only to someone who has met the hint.
  bool isHintKnown = false;
  bool isEconomyBoosted = false;

  /// Whether sets open along the linear chain of books, rather than with the cities.
  bool followsLinearLevels = false;
  int currentLinearLevel = 1;
  int completedLinearLevels = 0;

  int64_t completedCities = 0;
  int64_t lastCity = 0;
  bool isFromCityLevelCompletion = false;
  /// The player met the city before the cards.
  bool isCityEarly = false;
};

struct PackRoll {
  RewardPtr money;
  /// All different, in the order drawn.
  std::vector<const CardCollectionSO*> cards;
  /// Null when the pack has none.
  RewardPtr bonus;
};

PackRoll RollPack(const GachaPack& pack, const CardAlbum& album, const PackCircumstances& player,
                  Random& random);

}  // namespace peel
