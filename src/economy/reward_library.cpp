/*
 * Turns JSON into reward objects and keeps the named ones for reuse. Read is the entry point and
 * chooses by the shape of the data: a list becomes a bundle, text is looked up by name, and an
 * object goes through ReadSingle to ReadKind. Lists and random draws call Read again for their
 * entries, so these forms can be nested.
 */
#include "economy/reward_library.h"

#include <stdexcept>

#include "collections/packs/gacha_pack_so.h"
#include "engine/assets/assets.h"
#include "engine/base/json_reader.h"

namespace peel {
namespace {

using std::make_shared;

std::string ReadIcon(const JsonReader& path) {
  if (!Assets::Get().FindSprite(path.Text())) path.Fail("must be the path of a sprite");
  return path.Text();
}

}  // namespace

// The static is built on the first call. If the data throws, it stays unbuilt and the next call
// tries again.
const RewardLibrary& RewardLibrary::Get() {
  static const RewardLibrary library(JsonReader::LoadContent("economy/rewards.json"));
  return library;
}

RewardLibrary::RewardLibrary(const JsonReader& named) {
  // Read searches the map that this loop is still filling, so an entry finds only the names
  // already added.
  for (const auto& [name, data] : named.Fields()) rewards.emplace(name, Read(data));
}

const std::shared_ptr<RewardSO>& RewardLibrary::Named(std::string_view name) const {
  const auto found = rewards.find(name);
  if (found == rewards.end()) throw std::out_of_range("No reward is named " + std::string(name));
  return found->second;
}

std::shared_ptr<RewardSO> RewardLibrary::Read(const JsonReader& data) const {
  if (data.IsList()) return make_shared<RewardBundleSO>(ReadList(data));
  if (!data.IsText()) return ReadSingle(data);
  // Tested before Named, so that a wrong name is reported against the data and not as
  // std::out_of_range.
  if (!rewards.contains(data.Text())) data.Fail("must be the name of a shared reward");
  return Named(data.Text());
}

std::shared_ptr<RewardBundleSO> RewardLibrary::ReadBundle(const JsonReader& data) const {
  // The name of a shared bundle passes too, and then gives the shared object itself, not a copy.
  auto bundle = std::dynamic_pointer_cast<RewardBundleSO>(Read(data));
  if (!bundle) data.Fail("must be a list of rewards");
  return bundle;
}

RewardList RewardLibrary::ReadList(const JsonReader& list) const {
  RewardList result;
  for (const JsonReader& item : list.Items()) result.push_back(Read(item));
  return result;
}

std::shared_ptr<RewardSO> RewardLibrary::ReadSingle(const JsonReader& data) const {
  std::shared_ptr<RewardSO> reward;
  for (const auto& [field, value] : data.Fields()) {
    if (field == "icon" || field == "iconPopUp") continue;
    // Icon fields are skipped above, so a second field here means a second reward, as in {"keys":
    // 5, "money": 100}.
    if (reward) data.Fail("must hold one reward; write several as a list");
    reward = ReadKind(field, value);
  }
  if (!reward) data.Fail("must hold a reward");

  const JsonReader icon = data["icon"];
  const JsonReader popUp = data["iconPopUp"];
  if (icon.IsPresent() || popUp.IsPresent()) {
    // A lone "icon" serves both places. The reward was created just above, so setting its icons
    // can't alter a shared one.
    reward->SetIcons(ReadIcon(icon), ReadIcon(popUp.IsPresent() ? popUp : icon));
  }
  return reward;
}

std::shared_ptr<RewardSO> RewardLibrary::ReadKind(std::string_view kind,
                                                  const JsonReader& value) const {
  // Counts start at 1, so a reward of zero or less is refused.
  const auto count = [&] { return value.Int(1, INT32_MAX); };
  if (kind == "keys") return make_shared<RewardKeySO>(count());
  if (kind == "money") return make_shared<RewardMoneySO>(value.Int64(1));
  if (kind == "crowns") return make_shared<RewardCrownSO>(count());
  for (const PowerupType type : {PowerupType::Hint, PowerupType::Compass, PowerupType::Bookmark}) {
    if (kind == ToLowerName(type)) return make_shared<RewardPowerUpSO>(type, count());
  }
  if (kind == "commonPack") return make_shared<RewardGachaPackSO>(GachaPackSO::Common, count());
  if (kind == "rarePack") return make_shared<RewardGachaPackSO>(GachaPackSO::Rare, count());
  if (kind == "epicPack") return make_shared<RewardGachaPackSO>(GachaPackSO::Epic, count());
  if (kind == "cosmetic") return make_shared<RewardProfileCosmeticSO>(value.Text());
  if (kind == "noAdsHours") return make_shared<RewardHourlyNoAdsSO>(count());
  // A value of false matches no kind and ends at the failure below.
  if (kind == "noAdsForever" && value.Bool()) return make_shared<RewardLifetimeNoAdsSO>();
  if (kind == "random") return ReadRandom(value);
  value.Fail("is not a kind of reward");
}

std::shared_ptr<RewardSO> RewardLibrary::ReadRandom(const JsonReader& entries) const {
  std::vector<RandomReward> choices;
  for (const JsonReader& entry : entries.Items()) {
    entry.AllowOnly({"chance", "reward"});
    // Chances are weights relative to their sum, so they needn't add up to 100.
    choices.push_back({Read(entry["reward"]), entry["chance"].Int(0, INT32_MAX)});
  }
  if (choices.empty()) entries.Fail("must have something to draw from");
  return make_shared<RewardRandomSO>(std::move(choices));
}

}  // namespace peel
