/*
 * Packs named byte strings into one file and reads them back. The layout is the magic text, a
 * version, an entry count, then each name and its bytes with their lengths in front, and last a
 * checksum of everything before it. Parse checks the magic and the checksum before it trusts any
 * length, and every failure throws BundleError.
 */
#include "platform/bundle.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <zlib.h>

#include "engine/base/packed.h"

namespace peel {
namespace {

constexpr std::string_view Magic = "PEELBNDL";
constexpr uint32_t Version = 1;
constexpr size_t NumberSize = 4;
constexpr size_t MaxNameLength = 200;

uint32_t Checksum(std::string_view bytes) {
  return static_cast<uint32_t>(
      crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// Writes four bytes, lowest first: 300 becomes 2C 01 00 00. Larger values than 32 bits throw
// instead of being cut.
void PutNumber(std::string& out, size_t number) {
  if (number > std::numeric_limits<uint32_t>::max()) throw BundleError("Bundle entry is too large");
  for (size_t i = 0; i < NumberSize; ++i) out += static_cast<char>((number >> (8 * i)) & 0xFF);
}

void PutText(std::string& out, std::string_view text) {
  PutNumber(out, text.size());
  out += text;
}

// Returns the first bytes and moves the view past them, so successive calls walk through the file.
std::string_view Take(std::string_view& in, size_t size) {
  return packed::TakeBytes<BundleError>(in, size, "Bundle is cut short");
}

// A bundle may come from another machine, so its numbers are spelled out a byte at a time rather
// than packed.
uint32_t TakeNumber(std::string_view& in) {
  const std::string_view bytes = Take(in, NumberSize);
  uint32_t number = 0;
  for (size_t i = 0; i < NumberSize; ++i) {
    // The cast to unsigned char keeps bytes from 0x80 up from spreading their sign into the higher
    // bits.
    number |= uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  }
  return number;
}

std::string TakeText(std::string_view& in) {
  const uint32_t size = TakeNumber(in);
  return std::string(Take(in, size));
}

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("_-.@+ /").find(c) != std::string_view::npos;
}

void RequireSafeName(std::string_view name) {
  if (!IsSafeBundleName(name)) throw BundleError(fmt::format("Unsafe bundle name \"{}\"", name));
}

}  // namespace

Bundle Bundle::Parse(std::string_view file) {
  if (!file.starts_with(Magic)) throw BundleError("Not a bundle");
  // The magic's eight bytes are already known to be there, so the subtraction cannot wrap.
  // Afterwards only the four checksum bytes remain in file.
  std::string_view body = Take(file, file.size() - NumberSize);
  if (TakeNumber(file) != Checksum(body)) throw BundleError("Bundle is damaged");

  Take(body, Magic.size());
  if (TakeNumber(body) != Version) throw BundleError("Bundle has an unknown version");
  Bundle bundle;
  for (uint32_t left = TakeNumber(body); left > 0; --left) {
    // The name needs its own statement, because the order in which two arguments are evaluated is
    // not fixed and the name comes first in the file.
    std::string name = TakeText(body);
    bundle.Add(std::move(name), TakeText(body));
  }
  if (!body.empty()) throw BundleError("Bundle has bytes after its last entry");
  return bundle;
}

std::string Bundle::Serialize() const {
  std::string file(Magic);
  PutNumber(file, Version);
  PutNumber(file, entries.size());
  for (const auto& [name, bytes] : entries) {
    PutText(file, name);
    PutText(file, bytes);
  }
  // The checksum is computed before PutNumber appends to the string, so it does not cover itself.
  PutNumber(file, Checksum(file));
  return file;
}

// Parse adds its entries here too, so names read from a file meet the same rules as those added in
// code.
void Bundle::Add(std::string name, std::string bytes) {
  RequireSafeName(name);
  if (entries.contains(name)) throw BundleError(fmt::format("Bundle holds \"{}\" twice", name));
  entries.emplace(std::move(name), std::move(bytes));
}

const std::string* Bundle::Find(std::string_view name) const {
  const auto found = entries.find(name);
  return found == entries.end() ? nullptr : &found->second;
}

const std::string& Bundle::At(std::string_view name) const {
  if (const std::string* bytes = Find(name)) return *bytes;
  throw BundleError(fmt::format("Bundle has no entry \"{}\"", name));
}

// Names are relative paths with no empty part and no part that starts with a dot: "a/b.c" passes,
// while "/a", "a//b" and "a/../b" fail.
bool IsSafeBundleName(std::string_view name) {
  if (name.empty() || name.size() > MaxNameLength) return false;
  if (name.front() == '/' || name.front() == '.' || name.back() == '/') return false;
  if (name.find("//") != name.npos || name.find("/.") != name.npos) return false;
  return std::all_of(name.begin(), name.end(), IsNameCharacter);
}

// The length limit applies to the address alone, so the result can reach 207 characters.
std::string BundleFileName(std::string_view address) {
  RequireSafeName(address);
  return fmt::format("{}.bundle", address);
}

}  // namespace peel
