/*
 * Reads the chest's price and chances from JSON and rolls its prizes. Reading rejects chances that
 * do not add up, and rolling relies on that to pick one, two or three power-ups from a single
 * draw.
 */
#include "menus/premium/premium_chest.h"

#include <algorithm>
#include <cmath>

#include "engine/base/json_reader.h"
#include "engine/base/random.h"

namespace peel {

PremiumChest PremiumChest::Read(const JsonReader& data) {
  constexpr float Tolerance = 1e-4f;
  const JsonReader chances = data["chances"];
  const PremiumChest chest{
      data["price"].Int(1, INT32_MAX),
      {chances["one"].Float(0, 1), chances["two"].Float(0, 1), chances["three"].Float(0, 1)}};
  // Decimal fractions are rarely exact as floats, so the sum may miss 1 by a hair.
  if (std::abs(chest.chances[0] + chest.chances[1] + chest.chances[2] - 1) > Tolerance) {
    chances.Fail("must add up to 1");
  }
  return chest;
}

std::vector<PremiumChest::Prize> PremiumChest::Roll(Random& random) const {
  const float draw = random.Value();
  // With chances 0.5, 0.3 and 0.2, a draw of 0.6 is above 0.5 but within 0.8, so it gives two.
  const int count = draw <= chances[0] ? 1 : draw <= chances[0] + chances[1] ? 2 : 3;

  std::vector<Prize> prizes;
  for (int i = 0; i < count; ++i) {
    const PowerupType type = random.Value() < 0.5f ? PowerupType::Compass : PowerupType::Hint;
    auto prize = std::ranges::find(prizes, type, &Prize::type);
    // Hint, Compass, Hint becomes two entries, Hint 2 and Compass 1. The iterator is reassigned
    // because inserting invalidates the old one.
    if (prize == prizes.end()) prize = prizes.insert(prize, {type, 0});
    ++prize->count;
  }
  return prizes;
}

}  // namespace peel
