// Any bytes, taken as a save or as a saved value, must give a value or one of the store's own
// errors, and what was read must survive being saved again.
#include <cstdlib>

#include "core/player/records.h"
#include "core/save/secure_prefs.h"
#include "core/util/number_format.h"

namespace peel {
namespace {

constexpr std::string_view EntryKey = "0123456789abcdef";
constexpr std::string_view FileKey = "0123456789abcdefFEDCBA9876543210";

void Require(bool isTrue) {
  if (!isTrue) std::abort();
}

template <class Error, class Function>
void Allow(const Function& function) {
  try {
    function();
  } catch (const Error&) {
    // A clean refusal is a right answer.
  }
}

void TryBlob(const std::string& blob) {
  Allow<SaveError>([&] {
    SecurePrefs::Deserialize(blob);
    const auto keys = SecurePrefs::Keys();
    SecurePrefs::Deserialize(*SecurePrefs::Serialize());
    Require(SecurePrefs::Keys() == keys);
    SecurePrefs::GetString("currency_key");
    SecurePrefs::DeleteKey("mute");
  });
  Allow<SaveError>([&] { SecurePrefs::Replace(SecurePrefs::Decode(blob)); });
  Allow<SaveError>([&] { SecurePrefs::DeserializeToDictionary(blob); });
}

template <Record T>
void TryRecord(std::string_view key) {
  std::string json;
  Allow<DataError>([&] { json = ToJson(SecurePrefs::GetJson<T>(key)); });
  if (!json.empty()) Require(ToJson(FromJson<T>(json)) == json);
}

template <Record... T>
void TryRecords(std::string_view key) {
  (TryRecord<T>(key), ...);
}

void TryValue(std::string_view text) {
  constexpr std::string_view Key = "value";
  SecurePrefs::SetString(Key, text);
  Require(SecurePrefs::GetString(Key) == text);
  TryRecords<LevelInfo, LevelTreeInfo, BuildingInfo, AdventInfo, ProfileData, GachaInfo, PerksInfo,
             TLOProgressInfo, TLOProgressInfoWithMissionId, TLORewardReplacementInfo,
             TLEProgressInfoWithMissionId>(Key);
  Allow<ParseError>([&] { SecurePrefs::GetBool(Key); });
  Allow<ParseError>([&] { SecurePrefs::GetFloat(Key); });
  Allow<ParseError>([&] { Utils::FormatNumber(SecurePrefs::GetBigInteger(Key)); });
  Allow<ParseError>([&] { SecurePrefs::AddInt(Key, 1); });
  Allow<ParseError>([&] { SecurePrefs::AddLong(Key, -2); });
}

void Fuzz(std::string bytes) {
  SecurePrefs::Init(EntryKey, FileKey);
  TryValue(bytes);
  TryBlob(bytes);
  // Random bytes hardly ever decrypt, so they are also tried as the text inside a blob.
  Cipher(FileKey).Encrypt(bytes);
  TryBlob(bytes);
}

}  // namespace
}  // namespace peel

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  peel::Fuzz(std::string(data, data + size));
  return 0;
}
