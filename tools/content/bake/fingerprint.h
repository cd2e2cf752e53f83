#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace peel::content {

/// A running hash (FNV-1a) of everything that a job's output depends on.
class Fingerprint {
 public:
  Fingerprint& Add(std::string_view bytes) {
    for (const char byte : bytes) Mix(static_cast<unsigned char>(byte));
    /// The length keeps ("ab", "c") apart from ("a", "bc").
    Mix(bytes.size());
    return *this;
  }
  Fingerprint& Add(int number) { return Add(std::to_string(number)); }

  uint64_t Value() const { return value; }

 private:
  void Mix(uint64_t part) { value = (value ^ part) * 0x100000001b3; }

  uint64_t value = 0xcbf29ce484222325;
};

}  // namespace peel::content
