/*
 * Builds a copy of the text with its letters shifted by the fixed ASCII distance; bytes of
 * multi-byte UTF-8 characters match neither range and pass through.
 */
#pragma once

#include <string>
#include <string_view>

namespace peel {

/// These change only the letters of ASCII.
inline std::string ToLower(std::string_view text) {
  std::string changed(text);
  for (char& c : changed) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return changed;
}

inline std::string ToUpper(std::string_view text) {
  std::string changed(text);
  for (char& c : changed) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return changed;
}

}  // namespace peel
