/*
 * Wraps GMP's integer functions in a value type whose text, double and machine-integer conversions
 * have defined results at the extremes. Compound operators work in place on the object's own
 * number, and the header's binary operators are built on them. Narrowing passes through ToLong,
 * which saturates, and division first goes through a check for zero.
 */
#include "core/util/big_integer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "core/util/parse.h"
#include "engine/base/math.h"

namespace peel {
namespace {

// The header hands int64_t values to GMP functions that take a long, which would cut them if long
// had 32 bits.
static_assert(sizeof(long) == sizeof(int64_t), "GMP's plain numbers must hold 64 bits");

constexpr int Decimal = 10;

void RequireNonZero(const BigInteger& divisor) {
  if (divisor == 0) throw std::domain_error("BigInteger division by zero");
}

}  // namespace

BigInteger& BigInteger::operator=(const BigInteger& other) {
  mpz_set(value, other.value);
  return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
  // The old number goes to the other object, whose destructor frees it.
  mpz_swap(value, other.value);
  return *this;
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
  text = TrimBlanks(text);
  const bool isNegative = text.starts_with('-');
  if (isNegative || text.starts_with('+')) text.remove_prefix(1);
  // Only digits may remain after one sign, so "+-5", "1 000" and a lone "-" are refused before GMP
  // sees them.
  if (text.empty() || text.find_first_not_of("0123456789") != text.npos) return std::nullopt;

  BigInteger result;
  mpz_set_str(result.value, std::string(text).c_str(), Decimal);
  return isNegative ? -result : result;
}

BigInteger BigInteger::FromDouble(double number) {
  constexpr double Largest = std::numeric_limits<double>::max();
  BigInteger result;
  // GMP cannot convert NaN or an infinity, so NaN leaves the initial 0 and infinities are clamped.
  if (!std::isnan(number)) mpz_set_d(result.value, std::clamp(number, -Largest, Largest));
  return result;
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned exponent) {
  BigInteger result;
  mpz_pow_ui(result.value, base.value, exponent);
  return result;
}

std::string BigInteger::ToString() const {
  std::string text(mpz_sizeinbase(value, Decimal) + 2, '\0');  // With a sign and a terminator.
  mpz_get_str(text.data(), Decimal, value);
  text.resize(std::strlen(text.c_str()));
  return text;
}

double BigInteger::ToDouble() const {
  if (mpz_fits_slong_p(value)) return static_cast<double>(mpz_get_si(value));
  // GMP's own conversion truncates, and may trap beyond the range of a double.
  return std::strtod(ToString().c_str(), nullptr);
}

// Saturates twice: 2^70 becomes the largest int64_t, then the largest int.
int BigInteger::ToInt() const { return SaturateToInt(ToLong()); }

int64_t BigInteger::ToLong() const {
  using Limits = std::numeric_limits<int64_t>;
  if (mpz_fits_slong_p(value)) return mpz_get_si(value);
  return Sign() < 0 ? Limits::min() : Limits::max();
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
  mpz_add(value, value, other.value);
  return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
  mpz_sub(value, value, other.value);
  return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
  mpz_mul(value, value, other.value);
  return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& divisor) {
  RequireNonZero(divisor);
  mpz_tdiv_q(value, value, divisor.value);
  return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& divisor) {
  RequireNonZero(divisor);
  // The remainder takes the dividend's sign, matching the truncated quotient: -7 / 3 is -2 and -7
  // % 3 is -1.
  mpz_tdiv_r(value, value, divisor.value);
  return *this;
}

}  // namespace peel
