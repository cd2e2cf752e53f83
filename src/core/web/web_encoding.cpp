/*
 * Unpacks gzip data with zlib and percent-encodes text for addresses and form fields. Both
 * encoders share Escape and differ only in the punctuation they leave alone.
 */
#include "core/web/web_encoding.h"

#include <array>

#include <fmt/format.h>
#include <zlib.h>

namespace peel {
namespace {

constexpr size_t MaxUnpackedBytes = 64 << 20;
// Adding 16 tells zlib to expect a gzip header and trailer, not a zlib one.
constexpr int GzipWindowBits = MAX_WBITS + 16;

std::string Escape(std::string_view text, std::string_view keptPunctuation) {
  std::string escaped;
  for (const char c : text) {
    const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (isPlain || keptPunctuation.find(c) != keptPunctuation.npos) {
      escaped += c;
    } else {
      // The cast keeps bytes above 127 from being formatted as negative numbers; "é" in UTF-8
      // becomes "%C3%A9".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

}  // namespace

std::string Gunzip(std::string_view bytes) {
  z_stream stream{};
  if (inflateInit2(&stream, GzipWindowBits) != Z_OK) throw std::bad_alloc();
  // zlib only reads through this pointer.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());

  std::string text;
  std::array<char, 16384> chunk;
  int status = Z_OK;
  // The limit is tested between chunks, so the text can pass it by up to one chunk. Input that
  // ends early, or is empty, makes inflate report an error, which ends the loop.
  while (status == Z_OK && text.size() <= MaxUnpackedBytes) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    text.append(chunk.data(), chunk.size() - stream.avail_out);
  }
  const std::string reason = stream.msg ? stream.msg : "it is cut short or too large";
  inflateEnd(&stream);
  if (status != Z_STREAM_END) throw GzipError("Not a gzip stream: " + reason);
  return text;
}

// Keeping "%" stops an existing "%20" from becoming "%2520".
std::string EscapeUri(std::string_view uri) { return Escape(uri, "-._~:/?#[]@!$&'()*+,;=%"); }

std::string EscapeFormText(std::string_view text) { return Escape(text, "-._~"); }

}  // namespace peel
