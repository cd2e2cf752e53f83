#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace peel {

/// Bytes that are not a whole gzip stream, or that unpack to an absurd size.
class GzipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string Gunzip(std::string_view bytes);

/// Percent-encodes what may not stand in an address. Its own punctuation and escapes stay.
std::string EscapeUri(std::string_view uri);

/// Percent-encodes a form field's name or value.
std::string EscapeFormText(std::string_view text);

}  // namespace peel
