#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace peel {

class EventData;

/// One value on its way to an outside service: a switch, number, text, list or nested record.
/// Nothing reads it back, so it is held as the JSON text it travels as.
class EventValue {
 public:
  EventValue(bool value) { Write(json, value); }
  template <std::integral T>
  EventValue(T value) {
    Write(json, value);
  }
  EventValue(std::nullptr_t) { Write(json, nullptr); }
  EventValue(float value) { Write(json, value); }
  EventValue(double value) { Write(json, value); }
  EventValue(std::string_view text) { Write(json, text); }
  EventValue(const std::string& text) { Write(json, text); }
  EventValue(const char* text) { Write(json, text); }
  EventValue(const EventData& record) { Write(json, record); }
  template <class T>
  EventValue(const std::vector<T>& list) {
    Write(json, list);
  }

  /// Becomes another value in the room of this one, so that a record filled again and again with
  /// values of about the same size stops allocating.
  template <class T>
  void Assign(const T& value) {
    json.clear();
    Write(json, value);
  }

  const std::string& ToJson() const { return json; }
  bool operator==(const EventValue&) const = default;

  /// Appends a text as a JSON string.
  static void WriteText(std::string& out, std::string_view text);

 private:
  static void Write(std::string& out, bool value) { out += value ? "true" : "false"; }
  template <std::integral T>
  static void Write(std::string& out, T value) {
    WriteInteger(out, value);
  }
  static void Write(std::string& out, std::nullptr_t) { out += "null"; }
  static void Write(std::string& out, float value);
  static void Write(std::string& out, double value);
  static void Write(std::string& out, std::string_view text) { WriteText(out, text); }
  static void Write(std::string& out, const std::string& text) { WriteText(out, text); }
  static void Write(std::string& out, const char* text) { WriteText(out, text); }
  static void Write(std::string& out, const EventData& record);
  static void Write(std::string& out, const EventValue& value) { out += value.json; }
  template <class T>
  static void Write(std::string& out, const std::vector<T>& list) {
    out += '[';
    bool isFirst = true;
    for (const auto& element : list) {
      if (!std::exchange(isFirst, false)) out += ',';
      Write(out, static_cast<const T&>(element));
    }
    out += ']';
  }
  static void WriteInteger(std::string& out, long long value);
  static void WriteInteger(std::string& out, unsigned long long value);
  template <std::integral T>
  static void WriteInteger(std::string& out, T value) {
    if constexpr (std::is_signed_v<T>) {
      WriteInteger(out, static_cast<long long>(value));
    } else {
      WriteInteger(out, static_cast<unsigned long long>(value));
    }
  }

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
  /// The same, written into the room of the value that is there: a record kept and filled anew
  /// each time allocates nothing once its values have had their size.
  template <class T>
  EventData& Set(std::string_view key, const T& value) {
    FieldFor(key).Assign(value);
    return *this;
  }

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
  /// The same, appended to `out`.
  void AppendJson(std::string& out) const;

  bool operator==(const EventData&) const = default;

 private:
  EventValue& FieldFor(std::string_view key);

  std::vector<Field> fields;
};

}  // namespace peel
