/*
 * Implements the kinds of reward: each carries an amount and icon paths, and its Claim passes the
 * amount or item to the player's data or the service concerned. Bundles forward a claim to their
 * children, and random rewards to the prize they drew. Multiply and CopyRewardWithNewAmount both
 * go through ChangedCopy, which leaves the source untouched, so shared rewards can serve as
 * templates.
 */
#include "economy/reward_so.h"

#include "collections/packs/gacha_pack_so.h"
#include "core/player/user_data.h"
#include "economy/gem_icon.h"
#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "online/profile/avatar_so.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr const char* GiftIcon = "icons/wrapped-gift";
constexpr const char* NoAdsIcon = "ui/no-ads";

const char* IconOf(PowerupType type) {
  switch (type) {
    case PowerupType::Compass:
      return "icons/compass";
    case PowerupType::Hint:
      return "icons/light-bulb";
    case PowerupType::Bookmark:
      return "icons/bookmark";
    case PowerupType::None:
      break;
  }
  // Reached by None, and by any value outside the enumeration.
  return GiftIcon;
}

}  // namespace

RewardSO::RewardSO(const char* icon, int amount)
    : bigIntegerAmount(amount), amount(amount), iconRewardItem(icon), iconRewardPopUp(icon) {}

SpritePtr RewardSO::IconRewardItem() const { return Assets::Get().LoadSprite(iconRewardItem); }
SpritePtr RewardSO::IconRewardPopUp() const { return Assets::Get().LoadSprite(iconRewardPopUp); }
// The qualified call bypasses overrides, so the size is that of the stored icon even where a
// subclass shows another picture.
Vec2 RewardSO::IconRewardItemSize() const { return RewardSO::IconRewardItem()->PixelSize(); }
Vec2 RewardSO::IconRewardPopUpSize() const { return RewardSO::IconRewardPopUp()->PixelSize(); }

void RewardSO::SetIcons(std::string item, std::string popUp) {
  iconRewardItem = std::move(item);
  iconRewardPopUp = std::move(popUp);
}

// Applies the change to a copy of the reward or, for a bundle, to a copy of each child.
template <class Change>
std::shared_ptr<RewardSO> RewardSO::ChangedCopy(const RewardSO& reward, Change change) {
  const auto changed = [&](const RewardSO& source) {
    std::shared_ptr<RewardSO> copy = source.Copy();
    change(*copy);
    return copy;
  };
  const auto* source = reward.As<RewardBundleSO>();
  if (!source) return changed(reward);

  // Copying the bundle copies only its pointers. Each child is therefore replaced by a changed
  // copy, as the originals still belong to the source; null children stay null.
  auto bundle = std::make_shared<RewardBundleSO>(*source);
  for (RewardPtr& child : bundle->rewards) {
    if (child) child = changed(*child);
  }
  return bundle;
}

std::shared_ptr<RewardSO> RewardSO::Multiply(const RewardSO& reward, const BigInteger& factor) {
  return ChangedCopy(reward, [&](RewardSO& copy) {
    // Both amounts are kept in step. The int one stops at its limit, while the big one carries the
    // full product.
    copy.bigIntegerAmount *= factor;
    copy.amount = SaturatingMultiply(copy.amount, factor.ToInt());
  });
}

std::shared_ptr<RewardSO> RewardSO::CopyRewardWithNewAmount(const RewardSO& reward, int value) {
  return ChangedCopy(reward, [&](RewardSO& copy) {
    copy.bigIntegerAmount = value;
    copy.amount = value;
  });
}

RewardBundleSO::RewardBundleSO(RewardList rewards)
    : RewardKind(GiftIcon), rewards(std::move(rewards)) {}

void RewardBundleSO::Claim() const {
  for (const RewardPtr& child : rewards) {
    if (child) child->Claim();
  }
}

RewardCrownSO::RewardCrownSO(int amount) : RewardKind("icons/crown", amount) {}

void RewardCrownSO::Claim() const { UserData::AddCrowns(Amount()); }

// Only the address of the pack is kept, so the pack has to outlive the reward.
RewardGachaPackSO::RewardGachaPackSO(const GachaPackSO& pack, int amount)
    : RewardKind(pack.iconPack, amount), pack(&pack) {}

RewardHourlyNoAdsSO::RewardHourlyNoAdsSO(int hours) : RewardKind(NoAdsIcon, hours) {}

void RewardHourlyNoAdsSO::Claim() const {
  TibController::ApplyRemoveAdsEffect();
  AppController::Instance()->ClaimHourlyRemoveAds(Amount());
}

RewardKeySO::RewardKeySO(int amount) : RewardKind("icons/key", amount) {}

void RewardKeySO::Claim(bool isSilent) const { UserData::AddKeys(Amount(), isSilent); }

// The gem takes precedence over an icon set through SetIcons as well.
SpritePtr RewardKeySO::IconRewardItem() const {
  return UserData::IsLinearFtueEnabled() ? GemIcon() : RewardSO::IconRewardItem();
}

SpritePtr RewardKeySO::IconRewardPopUp() const {
  return UserData::IsLinearFtueEnabled() ? GemIcon() : RewardSO::IconRewardPopUp();
}

RewardLifetimeNoAdsSO::RewardLifetimeNoAdsSO() : RewardKind(NoAdsIcon) {}

void RewardLifetimeNoAdsSO::Claim() const {
  TibController::ApplyRemoveAdsEffect();
  AppController::Instance()->ClaimRemoveAdsReward();
}

RewardMoneySO::RewardMoneySO(const BigInteger& money) : RewardKind("icons/coin", money.ToInt()) {
  // The base constructor filled this from the int amount, so the exact sum is put back.
  bigIntegerAmount = money;
}

// Pays from the big amount, as Amount() may not hold a large sum.
void RewardMoneySO::Claim(bool isSilent) const { UserData::AddMoney(bigIntegerAmount, isSilent); }

RewardPowerUpSO::RewardPowerUpSO(PowerupType type, int amount)
    : RewardKind(IconOf(type), amount), type(type) {}

void RewardPowerUpSO::Claim() const { UserData::AddPowerup(type, Amount()); }

RewardProfileCosmeticSO::RewardProfileCosmeticSO(std::string itemId)
    : RewardKind(GiftIcon), itemId(std::move(itemId)) {}

// The id doesn't say whether it names an avatar or a frame, so both collections are asked.
void RewardProfileCosmeticSO::Claim() const {
  AvatarSO::Get().Unlock(itemId);
  FrameSO::Get().Unlock(itemId);
}

RewardRandomSO::RewardRandomSO(std::vector<RandomReward> randomRewards)
    : RewardKind(GiftIcon), randomRewards(std::move(randomRewards)) {}

void RewardRandomSO::Claim() const {
  // The local copy of the pointer keeps the prize alive during its claim. If nothing was drawn,
  // nothing is claimed.
  if (const RewardPtr drawn = Reward()) drawn->Claim();
}

// The draw happens once and is remembered, so the prize that is shown is the one claimed, and
// repeated claims pay the same prize. Only a direct call to Randomize draws again.
const RewardPtr& RewardRandomSO::Reward() const {
  if (!hasRandomized) Randomize();
  return reward;
}

void RewardRandomSO::Randomize() const { Randomize(Random::Shared()); }

void RewardRandomSO::Randomize(Random& random) const {
  hasRandomized = true;
  int total = 0;
  // Saturating sums keep large chances from overflowing an int.
  for (const RandomReward& entry : randomRewards) total = SaturatingAdd(total, entry.chance);
  const int roll = random.Range(0, SaturatingAdd(total, 1));

  int reached = 0;
  for (const RandomReward& entry : randomRewards) {
    reached = SaturatingAdd(reached, entry.chance);
    // The first entry whose running total reaches the roll wins. With chances 3 and 1, a roll of 2
    // stops at the first entry, while a roll of 4 passes its 3 and stops at the second, where the
    // total is 4.
    if (reached < roll) continue;
    reward = entry.reward;
    return;
  }
}

}  // namespace peel
