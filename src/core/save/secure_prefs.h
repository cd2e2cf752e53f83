#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/cipher.h"
#include "core/save/record.h"
#include "core/save/save_entries.h"
#include "core/save/save_key.h"
#include "core/util/big_integer.h"
#include "core/util/parse.h"

namespace peel {

/// The player's whole saved state, in memory: text keys and text values, each kept encrypted.
/// It never touches the disk; the hub moves `Serialize`'s bytes to and from the save file.
///
/// An absent key reads as 0, false or "". A value or record that cannot be read as what is asked
/// for is dropped, as if it had never been saved, so that it costs the player nothing else: it
/// reads as absent, and the critical error event names its key. A damaged entry throws a SaveError
/// (a save or copy is checked for those as a whole when it is loaded). Before `Init`, everything
/// but `Serialize` throws std::logic_error.
class SecurePrefs {
 public:
  SecurePrefs() = delete;

  /// Starts an empty store. `key` encrypts entries and `serializeKey` the whole blob.
  static void Init(std::string_view key, std::string_view serializeKey);
  static bool IsInitialized();
  /// Returns to the state before `Init`.
  static void Reset();

  static bool HasKey(std::string_view key);

  /// The value under `key` as an int, int64_t, BigInteger, float, bool or std::string: what every
  /// typed `Get…` answers.
  template <class T>
  static T Get(std::string_view key);

  /// True when the key was there.
  static bool DeleteKey(std::string_view key);
  static void Clear();
  /// The keys in their stored, encrypted form.
  static std::vector<std::string> Keys();

  static std::string GetString(std::string_view key);
  static void SetString(std::string_view key, std::string_view value);

  static bool GetBool(std::string_view key);
  static void SetBool(std::string_view key, bool value);

  // Each Add stores the sum and returns it. Sums of 32 and 64 bits saturate.
  static int GetInt(std::string_view key);
  static void SetInt(std::string_view key, int value);
  static int AddInt(std::string_view key, int value);

  static int64_t GetLong(std::string_view key);
  static void SetLong(std::string_view key, int64_t value);
  static int64_t AddLong(std::string_view key, int64_t value);

  static BigInteger GetBigInteger(std::string_view key);
  static void SetBigInteger(std::string_view key, const BigInteger& value);
  static BigInteger AddBigInteger(std::string_view key, const BigInteger& value);

  static float GetFloat(std::string_view key);
  static void SetFloat(std::string_view key, float value);
  static float AddFloat(std::string_view key, float value);

  /// A fresh record when the key is absent, empty or cannot be read.
  template <Record T>
  static T GetJson(std::string_view key) {
    try {
      return FromJson<T>(GetString(key), key);
    } catch (const DataError& error) {
      DropUnreadable(key, error);
      return T();
    }
  }
  template <Record T>
  static void SetJson(std::string_view key, const T& record) {
    SetJson(key, ToJson(record));
  }
  static void SetJson(std::string_view key, std::string_view json) { SetString(key, json); }

  /// Drops a record that its caller could not read, as `GetJson` does; `error` starts with the key.
  static void DropUnreadable(std::string_view key, const DataError& error) {
    Drop(key, std::string("Error reading saved record: ") + error.what());
  }

  /// The bytes of a save file or cloud copy; nothing before `Init`.
  static std::optional<std::string> Serialize();

  /// Empties the store, then fills it from a blob. Throws a SaveError when the blob is unreadable.
  static void Deserialize(std::string_view blob);

  /// Reads a blob and checks that every key and value decrypts, without touching the store. Use it
  /// with `Replace` where a bad blob must not cost the current progress. Throws a SaveError.
  static SaveEntries Decode(std::string_view blob);
  static void Replace(SaveEntries entries);

  /// A blob's plain keys and values. The store stays as it is.
  static std::map<std::string, std::string> DeserializeToDictionary(std::string_view blob);

 private:
  /// Reports `message` and deletes the key; the next save leaves it out.
  static void Drop(std::string_view key, const std::string& message);
};

}  // namespace peel
