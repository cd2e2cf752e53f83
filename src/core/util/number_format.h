#pragma once

#include <cstdint>
#include <string>

#include "core/util/big_integer.h"

namespace peel {

/// A shortened amount: "12.35" and "K".
struct AmountText {
  std::string number;
  std::string suffix;

  std::string Joined() const { return number + suffix; }
};

namespace Utils {

/// Money and other large amounts, with at most two decimals and the suffixes K, M, B, T, aa, ab...
/// Rounding never moves on to the next suffix: 999,999 is "1000K".
AmountText FormatNumber(const BigInteger& number);
/// The same without decimals: 1999 is "1K".
AmountText FormatNumber(int64_t number);

/// The plain digits, or with `isUsingKMB` the shortened form.
std::string GetTextAmount(int64_t amount, bool isUsingKMB);
std::string GetTextAmount(const BigInteger& amount, bool isUsingKMB);

/// The digits in groups of three: "1,234,567".
std::string FormatRoundedNumber(const BigInteger& number);

}  // namespace Utils

/// At most two decimals, with halves rounded away from zero and no trailing zeros: "12.35", "1.5".
std::string FormatUpToTwoDecimals(double value);

}  // namespace peel
