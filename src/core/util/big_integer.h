#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <gmp.h>

namespace peel {

/// A whole number of any size: the type of money.
class BigInteger {
 public:
  BigInteger() { mpz_init(value); }
  template <std::signed_integral T>
  BigInteger(T number) {
    mpz_init_set_si(value, number);
  }
  BigInteger(const BigInteger& other) { mpz_init_set(value, other.value); }
  BigInteger(BigInteger&& other) noexcept : BigInteger() { mpz_swap(value, other.value); }
  BigInteger& operator=(const BigInteger& other);
  BigInteger& operator=(BigInteger&& other) noexcept;
  ~BigInteger() { mpz_clear(value); }

  /// Reads decimal digits with an optional sign and surrounding blanks.
  static std::optional<BigInteger> TryParse(std::string_view text);
  /// Drops the fraction. Not-a-number gives 0, and an infinity the largest finite double.
  static BigInteger FromDouble(double number);
  static BigInteger Pow(const BigInteger& base, unsigned exponent);

  std::string ToString() const;
  /// The nearest double, or an infinity beyond their range.
  double ToDouble() const;
  /// These two saturate.
  int ToInt() const;
  int64_t ToLong() const;

  bool FitsInt() const { return mpz_fits_sint_p(value) != 0; }
  int Sign() const { return mpz_sgn(value); }
  BigInteger Abs() const { return Sign() < 0 ? -*this : *this; }

  BigInteger operator-() const { return BigInteger() - *this; }
  BigInteger& operator+=(const BigInteger& other);
  BigInteger& operator-=(const BigInteger& other);
  BigInteger& operator*=(const BigInteger& other);
  /// Division rounds toward zero, and throws std::domain_error when the divisor is 0.
  BigInteger& operator/=(const BigInteger& divisor);
  BigInteger& operator%=(const BigInteger& divisor);

  friend BigInteger operator+(BigInteger a, const BigInteger& b) { return std::move(a += b); }
  friend BigInteger operator-(BigInteger a, const BigInteger& b) { return std::move(a -= b); }
  friend BigInteger operator*(BigInteger a, const BigInteger& b) { return std::move(a *= b); }
  friend BigInteger operator/(BigInteger a, const BigInteger& b) { return std::move(a /= b); }
  friend BigInteger operator%(BigInteger a, const BigInteger& b) { return std::move(a %= b); }

  bool operator==(const BigInteger& other) const { return mpz_cmp(value, other.value) == 0; }
  std::strong_ordering operator<=>(const BigInteger& other) const {
    return mpz_cmp(value, other.value) <=> 0;
  }

  // Comparing with a plain number builds no temporary, so per-frame checks allocate nothing.
  template <std::signed_integral T>
  bool operator==(T number) const {
    return mpz_cmp_si(value, number) == 0;
  }
  template <std::signed_integral T>
  std::strong_ordering operator<=>(T number) const {
    return mpz_cmp_si(value, number) <=> 0;
  }

 private:
  mpz_t value;
};

}  // namespace peel
