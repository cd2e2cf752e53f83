#pragma once

#include <cstdint>
#include <span>

#include "core/util/big_integer.h"

namespace peel {

/// From the city `progressLevel` on, each city claimed adds this share: 0.1 is ten per cent.
struct MoneyIncreasePercentage {
  int64_t progressLevel = 0;
  float increasePercentage = 0;
};

/// What `amount` has grown to once so many cities are claimed. The first step applies from the
/// start, and each city moves on by at most one step. `steps` must not be empty.
BigInteger GrowMoney(BigInteger amount, int64_t claimedCities,
                     std::span<const MoneyIncreasePercentage> steps);

/// A share of an amount, with halves rounded up.
BigInteger ShareOfMoney(const BigInteger& amount, float share);

}  // namespace peel
