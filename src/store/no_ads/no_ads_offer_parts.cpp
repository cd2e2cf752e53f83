/*
 * Pieces shared by the no-ads offers: price polling, bonus cards, the choice of the prepaid pack,
 * the popups after a purchase, a countdown and a pulsing animation. Money rewards go through the
 * same city conversion on the bonus cards and in the bundle that is claimed. After a purchase that
 * brings no-ads time, closing the reward popup leads on to the offer to save to the cloud.
 */
#include "store/no_ads/no_ads_offer_parts.h"

#include "collections/city/building_money_controller.h"
#include "core/kit/kit.h"
#include "core/util/number_format.h"
#include "core/util/time_format.h"
#include "economy/popup/reward_popup_controller.h"
#include "economy/reward_so.h"
#include "engine/tween/tweens.h"
#include "menus/settings/save_to_cloud_popup_confirmation_ui.h"
#include "shell/app_controller.h"
#include "store/no_ads/prepaid_no_ads_bundle_controller.h"
#include "store/packs/iap_pack_so.h"
#include "store/packs/store_packs.h"
#include "store/purchasing/iap_manager.h"

namespace peel {

// Returns true only when the product changes. The zeroed timer then makes the next Poll ask for
// the price at once; the same id keeps the price state and the running wait.
bool PricePoll::Track(const std::string& id) {
  if (id == productId) return false;
  productId = id;
  isPriceInitialized = false;
  timeLapse = 0;
  return true;
}

// Hands out a price once and then answers nullopt until Track sets another product. Right after
// Track, a frame of 0.02 s takes the timer from 0 to -0.02, so the store is asked immediately; if
// it has no price yet, the next try comes after WaitDuration.
std::optional<std::string> PricePoll::Poll(float deltaTime) {
  if (isPriceInitialized) return std::nullopt;
  timeLapse -= deltaTime;
  if (timeLapse > 0) return std::nullopt;
  timeLapse = WaitDuration;
  std::optional<std::string> price = IAPManager::Instance()->GetProductCompletePrice(productId);
  isPriceInitialized = price.has_value();
  return price;
}

void PrepaidNoAdsBundleBonusItemUI::Initialize(SpritePtr sprite, const std::string& amountText) {
  icon->SetSprite(std::move(sprite));
  amount->SetText(amountText);
}

namespace NoAdsOffers {
namespace {

constexpr float BreathScale = 1.05f;
constexpr float BreathSeconds = 1;
constexpr Vec2 LifetimeRewardScale{1.6f};

bool IsMoney(const RewardSO& reward) { return reward.As<RewardMoneySO>() != nullptr; }

BigInteger CityMoney(const RewardSO& reward) {
  return BuildingMoneyController::Instance()->GetShopMoneyCalculatedFromNewBaseAmount(
      reward.Amount());
}

void OfferCloudSave() {
  if (const auto popup = SaveToCloudPopupConfirmationUI::Instance()) popup->Show();
}

void ShowClaimed(RewardPtr reward, bool offerCloud, bool isAutoClaim = false,
                 Vec2 rewardScale = Vec2(1)) {
  RewardPopupOptions options({std::move(reward)});
  options.isAutoClaim = isAutoClaim;
  options.rewardScale = rewardScale;
  // The cloud popup is looked up only when the reward popup has finished hiding, and nothing
  // follows if there is none.
  if (offerCloud) options.OnHideComplete = Callback<bool>::Unowned([](bool) { OfferCloudSave(); });
  RewardPopupController::Instance()->Show(options);
}

}  // namespace

ui::Element BonusItem(float size) {
  using namespace ui;
  // Icon and text shrink with the card: at half of BonusCardSize the share is 0.5 and both are
  // halved, while padding and gap stay the same.
  const float share = size / BonusCardSize;
  return Card({Picture(nullptr, Vec2(IconSize::Medium * share)).Name("icon"),
               Line("", style::Heading.Sized(style::Heading.size * share)).Name("amount")})
      .Name("bonusItem")
      .Padding(space::Tiny)
      .Gap(space::Tiny)
      .Size(Vec2(size))
      .Do([](Node& node) {
        auto& item = node.Add<PrepaidNoAdsBundleBonusItemUI>();
        // These names must match the ones given to the picture and the line above, because the
        // parts are found by name.
        item.icon = PartOf(node, "icon").Get<Image>();
        item.amount = PartOf(node, "amount").Get<Text>();
      });
}

void RebuildBonusCards(Node& parent, const IAPPackSO& pack, std::vector<Ref<Node>>& cards,
                       float size) {
  // The old cards go first, so a repeated call doesn't pile up a second set. An entry may be null
  // if its card has already gone.
  for (const Ref<Node>& card : cards) {
    if (card) card->Destroy();
  }
  cards.clear();
  for (const RewardPtr& reward : pack.RewardBundle()->rewards) {
    // No-ads time gets no bonus card, so there can be fewer cards than rewards.
    if (reward->As<RewardHourlyNoAdsSO>()) continue;
    Node& card = BonusItem(size).Build(parent);
    const std::string amount = IsMoney(*reward)
                                   ? Utils::GetTextAmount(CityMoney(*reward), /*isUsingKMB=*/true)
                                   : std::to_string(reward->Amount());
    card.Get<PrepaidNoAdsBundleBonusItemUI>().Initialize(reward->IconRewardPopUp(), amount);
    cards.push_back(card);
  }
}

std::string DiscountText() {
  return std::to_string(AppController::NoAds30DBundleDiscountPercentage) + "%";
}

const IAPPackSO& PrepaidPack() {
  const StorePacks& packs = StorePacks::Get();
  // Only an exact match with the B pack's product id selects it; any other id falls back to the
  // plain pack.
  const bool isB =
      packs.prepaidNoAdsPack_B->ProductId() == AppController::Instance()->PrepaidNoAdsId();
  return *(isB ? packs.prepaidNoAdsPack_B : packs.prepaidNoAdsPack);
}

// Builds a new bundle instead of changing the pack's own rewards. Converting those in place would
// make the next purchase start from an amount already converted. Other rewards are copied by
// multiplying them by 1.
std::shared_ptr<RewardBundleSO> CityLevelCopy(const IAPPackSO& pack) {
  RewardList rewards;
  for (const RewardPtr& reward : pack.RewardBundle()->rewards) {
    if (IsMoney(*reward)) {
      rewards.push_back(std::make_shared<RewardMoneySO>(CityMoney(*reward)));
    } else {
      rewards.push_back(RewardSO::Multiply(*reward, 1));
    }
  }
  return std::make_shared<RewardBundleSO>(std::move(rewards));
}

void ShowBoughtTime(const IAPPackSO& pack) { ShowClaimed(pack.RewardBundle(), true); }

void ShowBoughtBundle(const IAPPackSO& pack) {
  const std::shared_ptr<RewardBundleSO> copy = CityLevelCopy(pack);
  // Unlike the time and lifetime purchases, a bundle leads to the cloud save offer only if it
  // holds no-ads time.
  const bool holdsTime = std::ranges::any_of(
      copy->rewards, [](const RewardPtr& reward) { return reward->As<RewardHourlyNoAdsSO>(); });
  ShowClaimed(copy, holdsTime);
}

void ShowBoughtLifetime(const IAPPackSO& pack) {
  ShowClaimed(pack.RewardBundle(), true, /*isAutoClaim=*/true, LifetimeRewardScale);
}

Routine BundleTimerRoutine(Ref<Text> text) {
  while (true) {
    const uint64_t left = PrepaidNoAdsBundleController::Instance()->DurationTimeLeft();
    // The text is written before the test for zero, so the last thing shown is the finished
    // countdown. The routine then ends and has to be started again for a later window.
    text->SetText(LongExtensions::ToCustomTimeFormat(static_cast<int64_t>(left), false));
    if (left == 0) co_return;
    co_await WaitSeconds(1);
  }
}

void Breathe(Node& node) {
  // A tween starts from the current scale, so a restart in mid-breath, say at 1.03, would swing
  // between 1.03 and 1.05. Ending the old tween and resetting to 1 keeps the full range.
  KillTweens(node);
  node.SetScale(1);
  // Each leg takes one second, so a whole breath from 1 to 1.05 and back takes two. It loops
  // without end and ignores the game's time scale, so it runs until StopBreathing or another kill.
  TweenScale(node, BreathScale, BreathSeconds)
      .Ease(Ease::InOutSine)
      .Loops(-1, LoopType::Yoyo)
      .Unscaled();
}

void StopBreathing(Node& node) {
  KillTweens(node);
  // Killing the tween leaves the node at whatever size it had reached.
  node.SetScale(1);
}

}  // namespace NoAdsOffers
}  // namespace peel
