#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

/// Packed records: values stored as they lie in memory. The game's own binary files (atlases, the
/// font's glyph table, stages) are made of them, so those files are read only where they can be
/// written, on a little-endian machine.
namespace peel::packed {

static_assert(std::endian::native == std::endian::little,
              "Records are stored as they lie in memory");

template <class Value>
concept Record = std::is_trivially_copyable_v<Value>;

template <Record Value>
void Append(std::string& bytes, const Value& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Takes `count` bytes off the front of `rest`. When fewer are left it throws `Error(message)`, the
/// error of the file being read, and leaves `rest` as it was.
template <class Error = std::runtime_error>
std::string_view TakeBytes(std::string_view& rest, std::size_t count, const char* message) {
  if (count > rest.size()) throw Error(message);
  const std::string_view taken = rest.substr(0, count);
  rest.remove_prefix(count);
  return taken;
}

/// Takes one value off the front of `rest`, as TakeBytes does.
template <Record Value, class Error = std::runtime_error>
Value Take(std::string_view& rest, const char* message) {
  Value value;
  std::memcpy(&value, TakeBytes<Error>(rest, sizeof value, message).data(), sizeof value);
  return value;
}

}  // namespace peel::packed
