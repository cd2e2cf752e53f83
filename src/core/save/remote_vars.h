#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/util/parse.h"

namespace peel {

/// The switches and tuning values that live operations can change. Each is registered with a
/// default; a value forced in an earlier run wins over the default, and one forced now over both.
class RemoteVars {
 public:
  RemoteVars() = delete;

  /// Registers a variable; throws std::logic_error when it already is. `lockToDefault` ignores the
  /// value kept from an earlier run, and `ignoreLoad` makes `Load` skip the variable. A number's
  /// kept value that is not a whole number is dropped from the save, as any saved value that cannot
  /// be read.
  static void Add(std::string_view id, std::string_view defaultValue, bool lockToDefault = false,
                  bool ignoreLoad = false);
  static void Add(std::string_view id, int64_t defaultValue, bool lockToDefault = false,
                  bool ignoreLoad = false);

  /// Overwrites a registered variable, even a locked one, and keeps the value for the next run.
  static void ForceSet(std::string_view id, std::string_view value);
  static void ForceSet(std::string_view id, int64_t value);

  /// The value as an int, int64_t or std::string. A value that does not read as that type (one
  /// forced by the server, or kept from it, that holds another kind) is reported, dropped from the
  /// save and replaced by the default. An unregistered id logs an error and reads as 0 or "".
  template <class T>
  static T Get(std::string_view id) {
    const std::string* text = FindOrLog(id);
    if (!text) return T();
    if (std::optional<T> value = TryParse<T>(*text)) return std::move(*value);
    return TryParse<T>(DropUnreadable(id)).value_or(T());
  }

  /// Whether a switch is on, which only the value 1 means.
  static bool IsOn(std::string_view id) { return Get<int>(id) == 1; }

  static bool Has(std::string_view id);

  /// The save key that keeps a variable's forced value.
  static std::string GetSecurePrefsKey(std::string_view id);

  /// Updates and keeps every unlocked variable that `validation` accepts with what `read` answers.
  static void Load(
      const std::function<bool(const std::string& id)>& validation,
      const std::function<std::string(const std::string& id, const std::string& current)>& read);

  /// Unregisters every variable, but remembers which ids are locked or skipped by `Load`.
  static void Clear();
  /// Returns to the state at launch.
  static void Reset();

 private:
  static std::string* FindOrLog(std::string_view id);
  /// Reports a value that could not be read, and puts the default in its place; returns it.
  static const std::string& DropUnreadable(std::string_view id);
};

}  // namespace peel
