#pragma once

#include <cfloat>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace peel {

using Json = nlohmann::ordered_json;

/// Bad data; the message names the file and the field.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A place in a JSON document, for reading data files with checks. Whatever is missing, of the
/// wrong kind or out of range throws a DataError such as
/// "packs.json: packs[2].price must be a whole number".
class JsonReader {
 public:
  /// `source` names the text in errors. Comments are allowed.
  static JsonReader Parse(std::string_view text, std::string source);
  static JsonReader Load(const std::string& path);
  /// Loads a file of the baked content folder.
  static JsonReader LoadContent(std::string_view name);

  /// This document with a JSON merge patch applied. Errors name the patch for the fields it set.
  JsonReader Patched(const JsonReader& patch) const;

  /// A field of this object. It may be absent: reading it then throws, unless there is a fallback.
  JsonReader operator[](std::string_view field) const;

  /// False when absent or null.
  bool IsPresent() const;
  bool IsText() const;
  bool IsNumber() const;
  bool IsList() const;
  bool IsObject() const;

  bool Bool() const;
  int Int() const { return Int(INT32_MIN, INT32_MAX); }
  int Int(int min, int max) const { return static_cast<int>(Int64(min, max)); }
  int64_t Int64(int64_t min = INT64_MIN, int64_t max = INT64_MAX) const;
  float Float() const { return Float(-FLT_MAX, FLT_MAX); }
  float Float(float min, float max) const;
  double Double() const;
  std::string Text() const;

  bool BoolOr(bool fallback) const { return IsPresent() ? Bool() : fallback; }
  int IntOr(int fallback) const { return IsPresent() ? Int() : fallback; }
  int64_t Int64Or(int64_t fallback) const { return IsPresent() ? Int64() : fallback; }
  float FloatOr(float fallback) const { return IsPresent() ? Float() : fallback; }
  std::string TextOr(std::string_view fallback) const {
    return IsPresent() ? Text() : std::string(fallback);
  }

  /// The value paired with this text.
  template <class T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    const std::string text = Text();
    std::string names;
    for (const auto& [name, choice] : choices) {
      if (name == text) return choice;
      names.append(names.empty() ? "" : ", ").append(name);
    }
    Fail("must be one of: " + names);
  }

  std::vector<JsonReader> Items() const;
  /// Like Items, but an absent list is an empty one.
  std::vector<JsonReader> ItemsOrNone() const;
  /// The same for a list of texts.
  std::vector<std::string> TextsOrNone() const;
  /// The fields of this object, in the order written.
  std::vector<std::pair<std::string, JsonReader>> Fields() const;

  /// Refuses a field that is not one of these, which is usually a slip of the pen.
  void AllowOnly(std::initializer_list<std::string_view> fields) const;

  /// The value itself, and as compact text.
  const Json& Raw() const;
  std::string Dump() const;

  /// Refuses this value for a reason of the caller's, such as "must be above the start".
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;

  JsonReader(std::shared_ptr<const Document> document, const Json* value, std::string path)
      : document(std::move(document)), value(value), path(std::move(path)) {}

  std::shared_ptr<const Document> document;
  const Json* value;
  std::string path;
};

}  // namespace peel
