/*
 * Turns amounts into display text. An amount is divided by a power of 1000 chosen from its digit
 * count, and that same count of divisions picks the suffix. FormatQuotient does the rounding in
 * whole numbers for both BigInteger amounts and doubles, while the int64_t path simply truncates.
 */
#include "core/util/number_format.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "core/util/parse.h"

namespace peel {
namespace {

constexpr std::array<std::string_view, 5> Abbreviations{"", "K", "M", "B", "T"};
constexpr size_t GroupSize = 3;
constexpr size_t AlphabetSize = 26;
constexpr size_t TrustedDecimals = 9;  ///< Past these, a double holds only binary noise.

/// The suffix of an amount that was divided by 1000 this often.
std::string Suffix(size_t divisions) {
  if (divisions < Abbreviations.size()) return std::string(Abbreviations[divisions]);
  // Past T come letter pairs: 5 divisions give "aa", 31 give "ba". From "zz" on the first letter
  // stays at z.
  const size_t index = divisions - Abbreviations.size();
  return {static_cast<char>('a' + std::min(index / AlphabetSize, AlphabetSize - 1)),
          static_cast<char>('a' + index % AlphabetSize)};
}

size_t CountDivisions(const BigInteger& number) {
  // Counts digits before any rounding: 999,999 has six, so (6 - 1) / 3 is 1 division. Zero has one
  // digit and gets none.
  return (number.Abs().ToString().size() - 1) / GroupSize;
}

BigInteger PowerOfTen(size_t exponent) {
  return BigInteger::Pow(10, static_cast<unsigned>(exponent));
}

/// The quotient as FormatUpToTwoDecimals writes it. Whole numbers keep it exact at any size.
std::string FormatQuotient(const BigInteger& dividend, const BigInteger& divisor) {
  // Adding half a divisor before dividing rounds halves away from zero, with both sides doubled to
  // stay whole: 12345 / 1000 gives 2470000 / 2000 = 1235, written "12.35".
  const BigInteger hundredths = (dividend.Abs() * 200 + divisor) / (divisor * 2);
  // Returning here keeps a tiny negative amount from reading "-0".
  if (hundredths == 0) return "0";
  std::string text = fmt::format("{}{}.{:02}", dividend < 0 ? "-" : "",
                                 (hundredths / 100).ToString(), (hundredths % 100).ToInt());
  // The point is still in the text, so zeros of the whole part survive: "100.00" becomes "100."
  // and then "100".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

}  // namespace

AmountText Utils::FormatNumber(const BigInteger& number) {
  const size_t divisions = CountDivisions(number);
  return {FormatQuotient(number, PowerOfTen(divisions * GroupSize)), Suffix(divisions)};
}

AmountText Utils::FormatNumber(int64_t number) {
  size_t divisions = 0;
  for (; number / 1000 != 0; number /= 1000) ++divisions;
  return {std::to_string(number), Suffix(divisions)};
}

std::string Utils::GetTextAmount(int64_t amount, bool isUsingKMB) {
  return isUsingKMB ? FormatNumber(amount).Joined() : std::to_string(amount);
}

std::string Utils::GetTextAmount(const BigInteger& amount, bool isUsingKMB) {
  return isUsingKMB ? FormatNumber(amount).Joined() : amount.ToString();
}

std::string Utils::FormatRoundedNumber(const BigInteger& number) {
  std::string text = number.Abs().ToString();
  // Works from the right, so an insertion never shifts the positions still to come: "1234567" gets
  // commas at 4, then 1.
  for (size_t end = text.size(); end > GroupSize; end -= GroupSize)
    text.insert(end - GroupSize, ",");
  return number < 0 ? "-" + text : text;
}

std::string FormatUpToTwoDecimals(double value) {
  if (!std::isfinite(value)) return FloatText(static_cast<float>(value));
  // Going through its decimal digits makes 1.005 a true half, though the double is a little less.
  std::string digits = fmt::format("{:.{}f}", value, TrustedDecimals);
  // Without its point the text is the value times 10^9, which the divisor below undoes.
  std::erase(digits, '.');
  return FormatQuotient(Parse<BigInteger>(digits, "number"), PowerOfTen(TrustedDecimals));
}

}  // namespace peel
