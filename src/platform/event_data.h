#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace peel {

class EventData;

/// One value on its way to an outside service: a switch, number, text, list or nested record.
/// Nothing reads it back, so it is held as the JSON text it travels as.
class EventValue {
 public:
  EventValue(bool value) : json(value ? "true" : "false") {}
  template <std::integral T>
  EventValue(T value) : json(std::to_string(value)) {}
  EventValue(std::nullptr_t) : json("null") {}
  EventValue(float value);
  EventValue(double value);
  EventValue(std::string_view text);
  EventValue(const std::string& text) : EventValue(std::string_view(text)) {}
  EventValue(const char* text) : EventValue(std::string_view(text)) {}
  EventValue(const EventData& record);

  template <class T>
  EventValue(const std::vector<T>& list) : json("[") {
    for (const T& element : list) {
      if (json.size() > 1) json += ',';
      json += EventValue(element).json;
    }
    json += ']';
  }

  const std::string& ToJson() const { return json; }
  bool operator==(const EventValue&) const = default;

 private:
  std::string json;
};

/// Named values in the order they were given, for analytics events and service requests:
///
///     EventData{{"live_ops_data", EventData{{"step", 3}, {"activation", "today"}}}}
class EventData {
 public:
  using Field = std::pair<std::string, EventValue>;

  EventData() = default;
  EventData(std::initializer_list<Field> initial) : fields(initial) {}

  /// Adds a field, or replaces the value of one that is there.
  EventData& Set(std::string_view key, EventValue value);

  /// Leaves the field out when there is no value.
  template <class T>
  EventData& SetIfPresent(std::string_view key, const std::optional<T>& value) {
    return value ? Set(key, *value) : *this;
  }

  /// Leaves the field out when the text is empty.
  EventData& SetIfPresent(std::string_view key, std::string_view text) {
    return text.empty() ? *this : Set(key, text);
  }

  /// Sets every field of another record.
  EventData& Merge(const EventData& other);

  bool IsEmpty() const { return fields.empty(); }
  const std::vector<Field>& Fields() const { return fields; }

  /// The record as compact JSON.
  std::string ToJson() const;

  bool operator==(const EventData&) const = default;

 private:
  std::vector<Field> fields;
};

}  // namespace peel
