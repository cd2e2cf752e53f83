#include "platform/event_data.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace peel {
namespace {

template <class T>
std::string NumberToJson(T value) {
  return std::isfinite(value) ? fmt::format("{}", value) : "null";
}

}  // namespace

EventValue::EventValue(float value) : json(NumberToJson(value)) {}

EventValue::EventValue(double value) : json(NumberToJson(value)) {}

// Error messages quote damaged files, so a text need not be valid UTF-8.
EventValue::EventValue(std::string_view text)
    : json(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) {}

EventValue::EventValue(const EventData& record) : json(record.ToJson()) {}

EventData& EventData::Set(std::string_view key, EventValue value) {
  for (Field& field : fields) {
    if (field.first != key) continue;
    field.second = std::move(value);
    return *this;
  }
  fields.emplace_back(key, std::move(value));
  return *this;
}

EventData& EventData::Merge(const EventData& other) {
  for (const auto& [key, value] : other.fields) Set(key, value);
  return *this;
}

std::string EventData::ToJson() const {
  std::string json = "{";
  for (const auto& [key, value] : fields) {
    if (json.size() > 1) json += ',';
    json += EventValue(key).ToJson();
    json += ':';
    json += value.ToJson();
  }
  return json + '}';
}

}  // namespace peel
