#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace peel {

/// A save key joined from texts and numbers: `SaveKey("premium_unlocked_", level)`. It lives on the
/// stack, because screens read some keys every frame.
class SaveKey {
 public:
  template <class... Parts>
  explicit SaveKey(const Parts&... parts) {
    (Append(parts), ...);
  }

  operator std::string_view() const {
    return overflow.empty() ? std::string_view(letters.data(), size) : overflow;
  }
  std::string ToString() const { return std::string(std::string_view(*this)); }

 private:
  void Append(std::string_view text) {
    if (overflow.empty() && text.size() <= letters.size() - size) {
      std::copy(text.begin(), text.end(), letters.data() + size);
      size += text.size();
    } else {
      overflow = ToString().append(text);
    }
  }

  void Append(int64_t number) {
    std::array<char, 20> digits;
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    Append(std::string_view(digits.data(), end));
  }

  std::array<char, 96> letters{};
  size_t size = 0;
  std::string overflow;  ///< The whole key, once it has outgrown `letters`.
};

}  // namespace peel
