/*
 * Turns values into JSON text as they are stored, so that writing a record only joins finished
 * pieces. A nested record passes through AppendJson and becomes plain text inside its parent's
 * field. Fields sit in a vector and are found by linear search, which keeps the order in which
 * they were first set.
 */
#include "platform/event_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace peel {
namespace {

template <class T>
void WriteNumber(std::string& out, T value) {
  // JSON has no NaN or infinity, and a bare one would make the whole record unreadable.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  fmt::format_to(std::back_inserter(out), "{}", value);
}

template <class T>
void WriteDigits(std::string& out, T value) {
  // A 64-bit number takes at most 20 characters, sign included, so to_chars cannot run out of room
  // and its error code is not looked at.
  char digits[24];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  out.append(digits, end);
}

}  // namespace

void EventValue::Write(std::string& out, float value) { WriteNumber(out, value); }

void EventValue::Write(std::string& out, double value) { WriteNumber(out, value); }

void EventValue::WriteInteger(std::string& out, long long value) { WriteDigits(out, value); }

void EventValue::WriteInteger(std::string& out, unsigned long long value) {
  WriteDigits(out, value);
}

// Error messages quote damaged files, so a text need not be valid UTF-8: beyond plain ASCII the
// JSON library decides, and puts a replacement character for what is no UTF-8.
void EventValue::WriteText(std::string& out, std::string_view text) {
  const bool isAscii = std::ranges::all_of(text, [](char c) { return c >= 0; });
  if (!isAscii) {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          fmt::format_to(std::back_inserter(out), "\\u{:04x}", c);
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void EventValue::Write(std::string& out, const EventData& record) { record.AppendJson(out); }

EventData& EventData::Set(std::string_view key, EventValue value) {
  FieldFor(key) = std::move(value);
  return *this;
}

// A new field starts as null for the caller to overwrite. The reference holds only until another
// field is added, since the vector may then move its elements.
EventValue& EventData::FieldFor(std::string_view key) {
  for (Field& field : fields) {
    if (field.first == key) return field.second;
  }
  return fields.emplace_back(key, nullptr).second;
}

// Merging {"b":3,"c":4} into {"a":1,"b":2} gives {"a":1,"b":3,"c":4}: b takes the new value but
// keeps its place.
EventData& EventData::Merge(const EventData& other) {
  for (const auto& [key, value] : other.fields) Set(key, value);
  return *this;
}

std::string EventData::ToJson() const {
  std::string json;
  AppendJson(json);
  return json;
}

void EventData::AppendJson(std::string& out) const {
  out += '{';
  bool isFirst = true;
  for (const auto& [key, value] : fields) {
    if (!std::exchange(isFirst, false)) out += ',';
    EventValue::WriteText(out, key);
    out += ':';
    out += value.ToJson();
  }
  out += '}';
}

}  // namespace peel
