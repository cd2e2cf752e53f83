// Any bytes, taken as a save or as a saved value, must give a value or one of the store's own
// errors, and what was read must survive being saved again. The bytes also steer the damage done to
// the records and plain values of a well-formed save: each that cannot be read costs only itself.
#include <cmath>
#include <cstdlib>
#include <set>

#include <fmt/format.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <nlohmann/json.hpp>

#include "core/levels/level.h"
#include "core/player/advent_progress.h"
#include "core/player/feature_records.h"
#include "core/player/level_records.h"
#include "core/player/records.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "core/util/number_format.h"
#include "engine/base/files.h"
#include "support/test_paths.h"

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

/// A record that cannot be read is dropped; one that can reads back as it was.
template <Record T>
void TryRecord(std::string_view key, std::string_view text) {
  SecurePrefs::SetString(key, text);
  const std::string json = ToJson(SecurePrefs::GetJson<T>(key));
  if (SecurePrefs::HasKey(key)) Require(ToJson(FromJson<T>(json)) == json);
}

template <Record... T>
void TryRecords(std::string_view key, std::string_view text) {
  (TryRecord<T>(key, text), ...);
  SecurePrefs::SetString(key, text);
}

/// A value that cannot be read is dropped; one that can reads the same again, and an Add adds to
/// it.
template <class T>
void TryPlain(std::string_view key, std::string_view text) {
  SecurePrefs::SetString(key, text);
  const T value = SecurePrefs::Get<T>(key);
  if (SecurePrefs::HasKey(key)) {
    if constexpr (std::is_same_v<T, float>) {
      Require(std::isnan(value) || SecurePrefs::Get<T>(key) == value);
    } else {
      Require(SecurePrefs::Get<T>(key) == value);
    }
  } else {
    Require(value == T());
  }
  SecurePrefs::SetString(key, text);
}

void TryValues(std::string_view key, std::string_view text) {
  TryPlain<int>(key, text);
  TryPlain<int64_t>(key, text);
  TryPlain<BigInteger>(key, text);
  TryPlain<float>(key, text);
  TryPlain<bool>(key, text);
  Utils::FormatNumber(SecurePrefs::GetBigInteger(key));
  SecurePrefs::SetString(key, text);
  const int sum = SecurePrefs::AddInt(key, 1);
  Require(SecurePrefs::GetInt(key) == sum);
  SecurePrefs::SetString(key, text);
  const int64_t longSum = SecurePrefs::AddLong(key, -2);
  Require(SecurePrefs::GetLong(key) == longSum);
  SecurePrefs::SetString(key, text);
}

void TryValue(std::string_view text) {
  constexpr std::string_view Key = "value";
  SecurePrefs::SetString(Key, text);
  Require(SecurePrefs::GetString(Key) == text);
  TryRecords<LevelInfo, LevelTreeInfo, BuildingInfo, AdventInfo, ProfileData, GachaInfo, PerksInfo,
             TLOProgressInfo, TLOProgressInfoWithMissionId, TLORewardReplacementInfo,
             TLEProgressInfoWithMissionId>(Key, text);
  TryValues(Key, text);
}

// ---- Well-formed saves with damaged records

/// A number that a record may hold, or just miss: indices near a book's, repeated ones, and the
/// edges of the stored widths.
Json DamagedNumber(FuzzedDataProvider& bytes) {
  switch (bytes.ConsumeIntegralInRange(0, 5)) {
    case 0:
      return bytes.ConsumeIntegralInRange(-2, 40);
    case 1:
      return 0;
    case 2:
      return bytes.PickValueInArray({INT32_MIN, INT32_MAX, -1});
    case 3:
      return bytes.ConsumeIntegral<int64_t>();
    case 4:
      return bytes.ConsumeFloatingPoint<double>();
    default:
      return bytes.ConsumeIntegralInRange(0, 3);
  }
}

/// Something of another kind than the field holds.
Json WrongKind(FuzzedDataProvider& bytes) {
  switch (bytes.ConsumeIntegralInRange(0, 5)) {
    case 0:
      return bytes.ConsumeRandomLengthString(8);
    case 1:
      return nullptr;
    case 2:
      return bytes.ConsumeBool();
    case 3:
      return Json::array({"x"});
    case 4:
      return Json::object({{"x", 1}});
    default:
      return DamagedNumber(bytes);
  }
}

/// The shape of `sample`, with fields dropped, retyped or given odd values. A list takes copies of
/// its first item, so that one sample item is enough.
Json Damage(const Json& sample, FuzzedDataProvider& bytes, int depth = 0) {
  if (bytes.ConsumeIntegralInRange(0, 7) == 0) return WrongKind(bytes);
  if (sample.is_object()) {
    Json damaged = Json::object();
    for (const auto& [name, field] : sample.items()) {
      if (bytes.ConsumeIntegralInRange(0, 5) != 0) damaged[name] = Damage(field, bytes, depth + 1);
    }
    return damaged;
  }
  if (sample.is_array()) {
    Json damaged = Json::array();
    if (sample.empty() || depth > 3) return damaged;
    const size_t count = bytes.ConsumeIntegralInRange<size_t>(0, 40);
    for (size_t item = 0; item < count && bytes.remaining_bytes() > 0; ++item) {
      damaged.push_back(Damage(sample[0], bytes, depth + 1));
    }
    return damaged;
  }
  if (sample.is_number()) return DamagedNumber(bytes);
  if (sample.is_boolean()) return bytes.ConsumeBool();
  return bytes.ConsumeRandomLengthString(12);
}

template <Record T>
Json SampleOf(T record) {
  return Json::parse(ToJson(std::move(record)));
}

struct SavedRecord {
  std::string key;
  Json sample;
};

std::vector<SavedRecord> SavedRecords() {
  const std::vector<int> one{0};
  const LevelInfo board{
      .placedStickers = one, .bookmarkedStickers = one, .shuffledSpawnIndexList = one};
  GachaInfo cards;
  cards.collectedCards.resize(1);
  cards.collectedSpecialItems.resize(1);
  std::vector<SavedRecord> records{
      {LevelRecords::GetPrefsKey(LevelMode::Normal, 3), SampleOf(board)},
      {LevelRecords::GetPrefsKey(LevelMode::Premium, 1), SampleOf(board)},
      {LevelRecords::GetPrefsKey(LevelMode::Custom, 2) + "2025", SampleOf(board)},
      {LevelRecords::GetPrefsKey(LevelMode::Custom, 1),
       SampleOf(LevelTreeInfo{
           .placedStickers = one, .placedPositions = one, .bookmarkedStickers = one})},
      {LevelRecords::GetPrefsKey(LevelMode::Building, 0),
       SampleOf(BuildingInfo{.stickerLevelIndexList = one})},
      {"advent_info", SampleOf(AdventInfo{.claimedAdventOrnaments = one, .claimedStamp = {0}})},
      {"profile_data", SampleOf(ProfileData{})},
      {"card_collection_info", SampleOf(cards)},
      {"perks_info", SampleOf(PerksInfo{})},
      {"tlo_progress_info", SampleOf(TLOProgressInfo{})},
      {"tlo_progress_info_with_mission_id", SampleOf(TLOProgressInfoWithMissionId{})},
      {"tlo_reward_replacement_info", SampleOf(TLORewardReplacementInfo{})},
      {"tle_progress_info_with_mission_id", SampleOf(TLEProgressInfoWithMissionId{})},
  };
  return records;
}

void RequireDistinct(const std::vector<int>& stickers, const std::vector<int>& placed = {}) {
  std::set<int> seen(placed.begin(), placed.end());
  for (const int sticker : stickers) Require(sticker >= 0 && seen.insert(sticker).second);
}

/// Every record as the game reads it. None may throw; each either reads or is gone.
void ReadEveryRecord() {
  const LevelInfo board = LevelRecords::LoadLevel(LevelMode::Normal, 3);
  RequireDistinct(board.placedStickers);
  RequireDistinct(board.bookmarkedStickers, board.placedStickers);
  const auto found = LevelRecords::FindLevel(LevelMode::Premium, 1);
  Require(found.has_value() == LevelRecords::HasLevelInfo(LevelMode::Premium, 1));
  if (found) RequireDistinct(found->placedStickers);
  RequireDistinct(LevelRecords::LoadLevelWinter("2025").placedStickers);
  const LevelTreeInfo tree = LevelRecords::LoadLevelTree();
  RequireDistinct(tree.placedStickers);
  RequireDistinct(tree.bookmarkedStickers, tree.placedStickers);
  LevelRecords::LoadBuildingInfo();
  RequireDistinct(AdventProgress::GetClaimedAdventOrnaments());
  AdventProgress::IsAdventClaimed(0);
  SecurePrefs::GetJson<ProfileData>("profile_data");
  FeatureRecords::LoadGachaInfo();
  FeatureRecords::LoadPerksInfo();
  FeatureRecords::LoadTLOProgressInfo();
  FeatureRecords::LoadTLOProgressInfoWithMissionID();
  FeatureRecords::LoadTLORewardReplacementInfo();
  FeatureRecords::LoadTLEProgressWithMissionId();
}

/// A plain value as a damaged save may hold it: a number of any width or form, a flag, a word.
std::string DamagedText(FuzzedDataProvider& bytes) {
  switch (bytes.ConsumeIntegralInRange(0, 6)) {
    case 0:
      return std::to_string(bytes.ConsumeIntegral<int64_t>());
    case 1:
      return std::to_string(bytes.ConsumeIntegral<uint64_t>()) + "0";
    case 2:
      return fmt::format("{}", bytes.ConsumeFloatingPoint<double>());
    case 3:
      return bytes.PickValueInArray({"True", "false", "", " ", "-", "1e5", "0x10", "NaN", "∞"});
    case 4:
      return std::to_string(bytes.ConsumeIntegralInRange(-2, 40));
    default:
      return bytes.ConsumeRandomLengthString(24);
  }
}

/// Saved values of every kind, read as the game reads them.
void ReadEveryValue() {
  UserData::Keys();
  Utils::FormatNumber(UserData::Money());
  UserData::Badges();
  UserData::Powerup(PowerupType::Hint);
  UserData::TotalPowerup();
  UserData::InterstitialCount();
  Level::GetScore(LevelMode::Normal, 1);
  SecurePrefs::GetBool("mute");
  SecurePrefs::GetFloat("welcome_gift_wait_dur");
  SecurePrefs::AddInt("SessionCount", 0);
}

constexpr std::string_view SavedValues[] = {
    "currency_money",    "currency_badge", "powerupsHint", "powerupsCompass",
    "interstitialCount", "level_main_1",   "mute",         "welcome_gift_wait_dur",
    "SessionCount"};

void TryDamagedRecords(std::string_view input) {
  FuzzedDataProvider bytes(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  SecurePrefs::Clear();
  UserData::ClearCache();
  SecurePrefs::SetInt("currency_key", 25);
  for (const SavedRecord& record : SavedRecords()) {
    if (bytes.ConsumeBool())
      SecurePrefs::SetJson(
          record.key,
          Damage(record.sample, bytes).dump(-1, ' ', false, Json::error_handler_t::replace));
  }
  for (const std::string_view key : SavedValues) {
    if (bytes.ConsumeBool()) SecurePrefs::SetString(key, DamagedText(bytes));
  }
  // Loaded as a save file or a cloud copy is: whole, checked entry by entry.
  SecurePrefs::Replace(SecurePrefs::Decode(*SecurePrefs::Serialize()));
  ReadEveryRecord();
  ReadEveryValue();
  // What is left reads the same again, and after a save and a relaunch.
  const auto keys = SecurePrefs::Keys();
  ReadEveryRecord();
  UserData::ClearCache();
  ReadEveryValue();
  SecurePrefs::Deserialize(*SecurePrefs::Serialize());
  Require(SecurePrefs::Keys() == keys);
  Require(SecurePrefs::GetInt("currency_key") == 25);
}

void Fuzz(std::string bytes) {
  // Reading a board counts only the stickers of its book, which the baked metadata says.
  static const Files files({.content = BuildPath("content"), .data = BuildPath("fuzz-data")});
  SecurePrefs::Init(EntryKey, FileKey);
  TryValue(bytes);
  TryBlob(bytes);
  TryDamagedRecords(bytes);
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
