/*
 * Demangles a type's runtime name through the C++ ABI and cuts a leading namespace.
 */
#include "engine/base/type_name.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace peel {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  // Demangling gives null when it fails, and the raw name is used instead.
  std::string_view name = demangled ? demangled.get() : type.name();
  constexpr std::string_view Prefix = "peel::";
  if (name.starts_with(Prefix)) name.remove_prefix(Prefix.size());
  return std::string(name);
}

}  // namespace peel
