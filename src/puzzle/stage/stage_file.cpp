/*
 * Reads and writes the binary form of one stage record: two strings, three vectors of floats, then
 * a count and that many pairs of type name and state. Strings carry a length in front, in groups
 * of seven bits with the lowest first. Take and AppendTo must keep the same order of fields, since
 * nothing in the data labels them. Take shortens the caller's view as it reads, so repeated calls
 * walk through a whole file.
 */
#include "puzzle/stage/stage_file.h"

#include <cmath>
#include <cstdint>

#include "engine/base/packed.h"

namespace peel {
namespace {

constexpr int LengthBitsPerByte = 7;
constexpr int MostLengthBytes = 5;
constexpr uint8_t MoreFollows = 0x80;

constexpr const char* Cut = "The stage file ends inside a record.";

template <class Number>
Number TakeNumber(std::string_view& bytes) {
  return packed::Take<Number, StageError>(bytes, Cut);
}

template <class Vector>
void TakeVector(std::string_view& bytes, Vector& vector) {
  for (int i = 0; i < Vector::length(); ++i) {
    vector[i] = TakeNumber<float>(bytes);
    // Infinities and NaN are refused here, before they can reach a node's pose.
    if (!std::isfinite(vector[i])) throw StageError("The stage file holds an impossible pose.");
  }
}

std::string TakeString(std::string_view& bytes) {
  // Five groups of seven bits make 35, more than 32 bits could hold.
  uint64_t length = 0;
  for (int i = 0; i < MostLengthBytes; ++i) {
    const auto byte = TakeNumber<uint8_t>(bytes);
    // The bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
    length |= static_cast<uint64_t>(byte & ~MoreFollows) << (i * LengthBitsPerByte);
    if (byte & MoreFollows) continue;
    return std::string(packed::TakeBytes<StageError>(bytes, length, Cut));
  }
  throw StageError("The stage file holds a malformed string length.");
}

template <class Vector>
void AppendVector(std::string& bytes, const Vector& vector) {
  for (int i = 0; i < Vector::length(); ++i) packed::Append(bytes, vector[i]);
}

void AppendString(std::string& bytes, std::string_view text) {
  size_t length = text.size();
  for (; length >= MoreFollows; length >>= LengthBitsPerByte) {
    // The cast keeps the low eight bits, of which the top one is the flag. For 300 this writes
    // 0xAC, and the 2 that is left goes out after the loop.
    packed::Append(bytes, static_cast<uint8_t>(length | MoreFollows));
  }
  packed::Append(bytes, static_cast<uint8_t>(length));
  bytes += text;
}

}  // namespace

StageRecord StageRecord::Take(std::string_view& bytes) {
  StageRecord record;
  record.templateName = TakeString(bytes);
  record.id = TakeString(bytes);
  TakeVector(bytes, record.position);
  TakeVector(bytes, record.rotation);
  TakeVector(bytes, record.scale);
  // A count of zero or below reads no pairs.
  for (auto left = TakeNumber<int32_t>(bytes); left > 0; --left) {
    // Read in a statement of its own, because the order in which call arguments are evaluated is
    // unspecified and the name comes first in the file.
    std::string typeName = TakeString(bytes);
    if (!record.itemData.emplace(std::move(typeName), TakeString(bytes)).second) {
      throw StageError("The stage file names one component of an item twice.");
    }
  }
  return record;
}

void StageRecord::AppendTo(std::string& bytes) const {
  AppendString(bytes, templateName);
  AppendString(bytes, id);
  AppendVector(bytes, position);
  AppendVector(bytes, rotation);
  AppendVector(bytes, scale);
  packed::Append(bytes, static_cast<int32_t>(itemData.size()));
  for (const auto& [typeName, data] : itemData) {
    AppendString(bytes, typeName);
    AppendString(bytes, data);
  }
}

}  // namespace peel
