#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace peel {

/// A bundle is damaged, or a name is not fit for one.
class BundleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Downloadable content: one file of named entries. It holds data only, and is checked whole
/// before any entry can be read.
///
/// The file is "PEELBNDL", a version and an entry count; each entry's name and bytes, both preceded
/// by their length; then the CRC-32 of all that. Numbers are 32 bits wide, low byte first.
class Bundle {
 public:
  using EntryMap = std::map<std::string, std::string, std::less<>>;

  /// Reads a bundle file. Throws BundleError when it is damaged or holds an unsafe name.
  static Bundle Parse(std::string_view file);

  /// The bundle as a file. The same entries always give the same bytes.
  std::string Serialize() const;

  /// Throws BundleError when the name is unsafe or taken.
  void Add(std::string name, std::string bytes);

  /// The bytes of an entry, or null.
  const std::string* Find(std::string_view name) const;

  /// The bytes of an entry. Throws BundleError when there is none.
  const std::string& At(std::string_view name) const;

  const EntryMap& Entries() const { return entries; }

 private:
  EntryMap entries;
};

/// Whether an entry name or address stays inside any folder it is joined to: parts made of letters,
/// digits, blanks and "_-.@+", none empty or starting with a dot, with "/" between them.
bool IsSafeBundleName(std::string_view name);

/// The file of an address within a folder of bundles: "Items/farm" is "Items/farm.bundle". Throws
/// BundleError when the address is unsafe.
std::string BundleFileName(std::string_view address);

}  // namespace peel
