/*
 * Compounds an amount city by city, rounding to whole money after each city, so the result can
 * differ from one multiplication at the end.
 */
#include "collections/city/money_growth.h"

#include "core/util/math_utils.h"

namespace peel {

BigInteger GrowMoney(BigInteger amount, int64_t claimedCities,
                     std::span<const MoneyIncreasePercentage> steps) {
  size_t step = 0;
  for (int64_t city = 1; city <= claimedCities; ++city) {
    // The next step is compared with city + 1. With 100 and steps {0, 0.1} and {3, 0.2}, the first
    // city gives 110, and the second already takes 0.2 and gives 132.
    if (step + 1 < steps.size() && steps[step + 1].progressLevel <= city + 1) ++step;
    amount += ShareOfMoney(amount, steps[step].increasePercentage);
  }
  return amount;
}

BigInteger ShareOfMoney(const BigInteger& amount, float share) {
  return MathUtils::RoundToBigInteger(amount.ToDouble() * static_cast<double>(share));
}

}  // namespace peel
