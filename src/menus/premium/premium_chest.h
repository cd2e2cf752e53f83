#pragma once

#include <array>
#include <vector>

#include "core/enums.h"

namespace peel {

class JsonReader;
class Random;

/// What the premium chest costs and holds.
struct PremiumChest {
  static constexpr const char* File = "menus/premium_chest.json";

  struct Prize {
    PowerupType type;
    int count;

    bool operator==(const Prize&) const = default;
  };

  /// Throws unless the chances add up to 1: a chest that was paid for is never empty.
  static PremiumChest Read(const JsonReader& data);

  /// Hints and compasses at even odds, counted by kind in the order first drawn.
  std::vector<Prize> Roll(Random& random) const;

  /// In keys.
  int price = 0;
  /// The chances of one, two and three power-ups.
  std::array<float, 3> chances{};
};

}  // namespace peel
