#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <iterator>

namespace peel {

/// The indices of a mask's set bits, lowest first: `for (int layer : IterateBitIndices(mask))`.
class BitIterator {
 public:
  /// A negative mask is sign-extended to 64 bits.
  template <std::integral T>
  explicit constexpr BitIterator(T mask) : mask(static_cast<uint64_t>(mask)) {}

  constexpr BitIterator begin() const { return *this; }
  constexpr std::default_sentinel_t end() const { return {}; }

  constexpr int operator*() const { return std::countr_zero(mask); }
  constexpr void operator++() { mask &= mask - 1; }
  constexpr bool operator==(std::default_sentinel_t) const { return mask == 0; }

 private:
  uint64_t mask;
};

constexpr BitIterator IterateBitIndices(std::integral auto mask) { return BitIterator(mask); }

}  // namespace peel
