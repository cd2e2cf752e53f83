#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/enums.h"
#include "core/util/big_integer.h"
#include "engine/base/math.h"

namespace peel {

class Random;
class RewardSO;
class Sprite;
struct GachaPackSO;

using SpritePtr = std::shared_ptr<const Sprite>;
using RewardPtr = std::shared_ptr<const RewardSO>;
using RewardList = std::vector<RewardPtr>;

/// Something that the player can be given. Features share these definitions, so claiming never
/// changes one, and another amount is always a copy.
class RewardSO {
 public:
  virtual ~RewardSO() = default;

  /// Grants it. Only the two no-ads kinds save; after any other, the caller does.
  virtual void Claim() const = 0;

  /// How many keys, power-ups, crowns, hours or packs.
  int Amount() const { return amount; }
  void SetAmount(int value) { amount = value; }
  /// How much money.
  const BigInteger& BigIntegerAmount() const { return bigIntegerAmount; }

  /// The picture for cards and lists, and the one for popups, with their sizes in pixels.
  virtual SpritePtr IconRewardItem() const;
  virtual SpritePtr IconRewardPopUp() const;
  virtual Vec2 IconRewardItemSize() const;
  virtual Vec2 IconRewardPopUpSize() const;
  /// Both are sprite paths, such as "icons/key".
  void SetIcons(std::string item, std::string popUp);

  /// A copy with both amounts multiplied; the 32-bit one saturates. Of a bundle it is the children
  /// that are copied and multiplied, one level deep.
  static std::shared_ptr<RewardSO> Multiply(const RewardSO& reward, const BigInteger& factor);
  /// The same, but both amounts become `value`.
  static std::shared_ptr<RewardSO> CopyRewardWithNewAmount(const RewardSO& reward, int value);

  /// This reward as a `Kind`, or null when it is of another kind.
  template <class Kind>
  const Kind* As() const {
    return dynamic_cast<const Kind*>(this);
  }

 protected:
  RewardSO(const char* icon, int amount);
  RewardSO(const RewardSO&) = default;

  BigInteger bigIntegerAmount;

 private:
  virtual std::shared_ptr<RewardSO> Copy() const = 0;
  template <class Change>
  static std::shared_ptr<RewardSO> ChangedCopy(const RewardSO& reward, Change change);

  int amount;
  std::string iconRewardItem;
  std::string iconRewardPopUp;
};

/// Base of each kind of reward, which lets it be copied as itself.
template <class Kind>
class RewardKind : public RewardSO {
 protected:
  explicit RewardKind(const char* icon, int amount = 1) : RewardSO(icon, amount) {}

 private:
  std::shared_ptr<RewardSO> Copy() const final {
    return std::make_shared<Kind>(static_cast<const Kind&>(*this));
  }
};

/// Several rewards given as one.
class RewardBundleSO : public RewardKind<RewardBundleSO> {
 public:
  explicit RewardBundleSO(RewardList rewards = {});
  void Claim() const override;

  RewardList rewards;
};

/// Crowns of a tournament.
class RewardCrownSO : public RewardKind<RewardCrownSO> {
 public:
  explicit RewardCrownSO(int amount = 1);
  void Claim() const override;
};

/// Card packs. Claiming does nothing: whoever shows the reward has the packs opened.
class RewardGachaPackSO : public RewardKind<RewardGachaPackSO> {
 public:
  explicit RewardGachaPackSO(const GachaPackSO& pack, int amount = 1);
  void Claim() const override {}
  void Claim(bool /*isSilent*/) const {}

  /// Its PackType is the kind to open.
  const GachaPackSO& Pack() const { return *pack; }

 private:
  const GachaPackSO* pack;
};

/// Some hours without ads.
class RewardHourlyNoAdsSO : public RewardKind<RewardHourlyNoAdsSO> {
 public:
  explicit RewardHourlyNoAdsSO(int hours = 1);
  void Claim() const override;
};

/// Keys. The linear first-time flow pictures them as gems, at the size of the key.
class RewardKeySO : public RewardKind<RewardKeySO> {
 public:
  explicit RewardKeySO(int amount = 1);
  /// Silent, so that a counter can wait for the keys to fly in.
  void Claim() const override { Claim(true); }
  void Claim(bool isSilent) const;

  SpritePtr IconRewardItem() const override;
  SpritePtr IconRewardPopUp() const override;
};

/// No ads, for good.
class RewardLifetimeNoAdsSO : public RewardKind<RewardLifetimeNoAdsSO> {
 public:
  RewardLifetimeNoAdsSO();
  void Claim() const override;
};

/// The city's money.
class RewardMoneySO : public RewardKind<RewardMoneySO> {
 public:
  explicit RewardMoneySO(const BigInteger& money = 1);
  void Claim() const override { Claim(false); }
  void Claim(bool isSilent) const;

  /// For the shop's money packs, which grow with the city.
  void SetBigIntegerAmount(BigInteger value) { bigIntegerAmount = std::move(value); }
};

/// Power-ups of one type.
class RewardPowerUpSO : public RewardKind<RewardPowerUpSO> {
 public:
  explicit RewardPowerUpSO(PowerupType type, int amount = 1);
  void Claim() const override;

  PowerupType Type() const { return type; }

 private:
  PowerupType type;
};

/// The avatar, avatar pack or frame with a given id.
class RewardProfileCosmeticSO : public RewardKind<RewardProfileCosmeticSO> {
 public:
  explicit RewardProfileCosmeticSO(std::string itemId);
  void Claim() const override;

  const std::string& ItemId() const { return itemId; }

 private:
  std::string itemId;
};

/// One of the things that a random reward may turn out to be.
struct RandomReward {
  RewardPtr reward;
  int chance = 0;
};

/// A weighted pick, drawn on first use and then the same until the next Randomize.
class RewardRandomSO : public RewardKind<RewardRandomSO> {
 public:
  explicit RewardRandomSO(std::vector<RandomReward> randomRewards);
  void Claim() const override;

  /// Null only when there is nothing to draw from.
  const RewardPtr& Reward() const;
  /// Draws again. The first entry weighs one more than its chance, so it wins when all are 0.
  void Randomize(Random& random) const;
  void Randomize() const;

 private:
  std::vector<RandomReward> randomRewards;
  mutable RewardPtr reward;
  mutable bool hasRandomized = false;
};

}  // namespace peel
