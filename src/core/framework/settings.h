/*
 * Turns three item lists into dictionaries once, at construction, and answers lookups by name from
 * them. The getters share one search that yields an empty optional for a missing name. The number
 * getters turn that into 0, so a stored 0 and an unknown name read alike.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace peel {

/// Named texts and numbers. Of two items with one name, the later counts.
class Settings {
 public:
  template <class T>
  struct Item {
    std::string name;
    T value;
  };
  using StringItem = Item<std::string>;
  using IntItem = Item<int>;
  using FloatItem = Item<float>;

  Settings(const std::vector<StringItem>& strings, const std::vector<IntItem>& ints,
           const std::vector<FloatItem>& floats)
      : stringDict(Index(strings)), intDict(Index(ints)), floatDict(Index(floats)) {}

  /// An unknown name reads as no text, or as 0.
  std::optional<std::string> GetString(std::string_view name) const {
    return Find(stringDict, name);
  }
  int GetInt(std::string_view name) const { return Find(intDict, name).value_or(0); }
  float GetFloat(std::string_view name) const { return Find(floatDict, name).value_or(0); }

 private:
  // `std::less<>` lets `find` compare a `string_view` with the keys without building a
  // `std::string`.
  template <class T>
  using Dict = std::map<std::string, T, std::less<>>;

  template <class T>
  static Dict<T> Index(const std::vector<Item<T>>& items) {
    Dict<T> dict;
    // Assignment overwrites, so {"a", 1} followed by {"a", 2} leaves 2, where `emplace` would keep
    // 1.
    for (const auto& item : items) dict[item.name] = item.value;
    return dict;
  }

  template <class T>
  static std::optional<T> Find(const Dict<T>& dict, std::string_view name) {
    const auto found = dict.find(name);
    return found == dict.end() ? std::nullopt : std::optional(found->second);
  }

  Dict<std::string> stringDict;
  Dict<int> intDict;
  Dict<float> floatDict;
};

}  // namespace peel
