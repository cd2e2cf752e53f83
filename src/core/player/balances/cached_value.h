#pragma once

#include <concepts>
#include <string_view>

#include "core/save/secure_prefs.h"

namespace peel {

/// A saved number that screens read every frame: loaded on first use, then kept in memory.
template <class T>
class CachedValue {
 public:
  explicit constexpr CachedValue(std::string_view key) : key(key) {}

  std::string_view Key() const { return key; }

  const T& Get() {
    if (!isLoaded) Assume(SecurePrefs::Get<T>(key));
    return value;
  }

  /// Adds to what the store holds, whatever is in memory.
  void Add(const T& amount) {
    if constexpr (std::same_as<T, int>) {
      Assume(SecurePrefs::AddInt(key, amount));
    } else if constexpr (std::same_as<T, int64_t>) {
      Assume(SecurePrefs::AddLong(key, amount));
    } else {
      Assume(SecurePrefs::AddBigInteger(key, amount));
    }
  }

  /// Changes the value in memory only.
  void Assume(const T& assumed) {
    value = assumed;
    isLoaded = true;
  }
  void Forget() { isLoaded = false; }

 private:
  std::string_view key;
  T value{};
  bool isLoaded = false;
};

}  // namespace peel
