/*
 * Builds a currency pack's card, fills it from the pack's data and carries a purchase through to
 * its rewards, effects and report. CurrencyPackCard lays out named, blank parts and gathers them
 * into the component's view; SetPack then fills them in. The buy button opens a confirmation
 * popup, which gets OnPackPurchased as its callback. That runs a grant with two steps: the first
 * gives the rewards, the second shows them, raises OnPurchased and reports the purchase.
 */
#include "store/currency_packs/currency_pack.h"

#include "collections/gacha_collections_controller.h"
#include "collections/packs/gacha_pack_so.h"
#include "core/effects/image_shine_effect.h"
#include "core/effects/sparkles.h"
#include "core/kit/kit.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "core/util/letter_case.h"
#include "economy/counters/key_currency_ui_controller.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "economy/gem_icon.h"
#include "economy/popup/reward_popup_controller.h"
#include "economy/reward_so_extensions.h"
#include "engine/assets/assets.h"
#include "engine/routine/waits.h"
#include "level_ui/in_game_ui_controller.h"
#include "platform/orvo_analytics.h"
#include "shell/tib_controller.h"
#include "store/cards/iap_pack_item.h"
#include "store/currency_packs/currency_pack_popup_confirmation_purchase_ui_controller.h"
#include "store/currency_packs/currency_pack_rewards.h"
#include "store/packs/currency_pack_so.h"

namespace peel {

using namespace ui;

namespace {

constexpr float CardWidth = 320;
/// With one row of rewards; each further row adds its own height.
constexpr float CardHeight = 660;
// A card with three rows is 660 + 2 * 120 = 900 high.
constexpr float RowHeight = 120;
constexpr Vec2 ItemIconSize{170};
/// The reward popup opens once the icons have burst out.
constexpr double RewardPopupDelaySeconds = 0.265;

// Takes the bundle by value, so the routine holds its own reference to it during the wait.
Routine ShowRewardPopupLater(RewardPtr bundle) {
  co_await WaitRealSeconds(RewardPopupDelaySeconds);
  RewardPopupOptions options({std::move(bundle)});
  // OnPackPurchased has already claimed these rewards by the time the popup opens.
  options.isAutoClaim = false;
  // Looked up after the wait, since the popup may have come or gone in the meantime.
  if (const auto popup = RewardPopupController::Instance()) popup->Show(options);
}

}  // namespace

void CurrencyPack::OnWake() { view.buyButton->onClick.Connect(this, &CurrencyPack::BuyPack); }

// With setRewards false the reward rows stay as they are, and the rest of the card is still
// refreshed.
void CurrencyPack::SetPack(bool setRewards) {
  const CurrencyPackSO& pack = *currencyPackSO;
  view.badge->SetActive(pack.tag.type != TagPackType::None);
  if (pack.tag.type != TagPackType::None) {
    view.badgeText->SetText(pack.tag.tagName);
    // The search may find no image, and then the badge keeps its colour.
    if (auto* ground = view.badge->FindInChildren<Image>(Search::IncludeInactive)) {
      ground->SetColor(pack.tag.colorTagPack);
    }
  }
  view.titleText->SetText(pack.displayTitle);
  view.priceText->SetText(std::to_string(pack.price));
  view.itemIcon->SetSprite(pack.IconItem());
  view.itemIcon->SetPreserveAspect(true);
  view.sparkle->SetActive(pack.isSparkling);
  if (setRewards) {
    const RewardList& rewards = pack.rewardBundle->rewards;
    for (size_t i = 0; i < view.iapItems.size(); ++i) {
      // Rows and rewards need not match in number: two rewards on three rows hide the last row,
      // and three rewards on two rows leave the third unshown.
      view.iapItems[i]->SetActive(i < rewards.size());
      if (i >= rewards.size()) continue;
      const RewardSO& reward = *rewards[i];
      ShowOnRow(*view.iapItems[i], reward, reward.IconRewardItem(), reward.IconRewardItemSize(),
                /*nativeSize=*/false);
    }
  }
  const bool isKeys = pack.currencyType == CurrencyType::Key;
  // A pack priced in keys shows a gem in the first-time chain, as the keys are gems there; other
  // packs show a coin.
  view.priceIcon->SetSprite(!isKeys                                          ? IconSprite("coin")
                            : KeyCurrencyUIController::IsLinearFtueEnabled() ? GemIcon()
                                                                             : IconSprite("key"));
}

// Gives nothing itself: the rewards wait for the popup to call OnPackPurchased. Without a popup
// the press has no effect.
void CurrencyPack::BuyPack() {
  if (const auto popup = CurrencyPackPopupConfirmationPurchaseUIController::Instance()) {
    popup->Show(*currencyPackSO, {this, &CurrencyPack::OnPackPurchased});
  }
}

void CurrencyPack::OnPackPurchased() {
  const CurrencyPackSO& pack = *currencyPackSO;
  const RewardList rewards = PaidRewards(pack);
  const RewardGachaPackSO* cards = pack.GachaReward();
  Grant("the pack " + pack.title)
      .Give([&] {
        for (const RewardPtr& reward : rewards) {
          // The list may hold empty entries, which FlyRewards skips as well.
          if (reward) reward->Claim();
        }
        // A pack of cards is a grant of its own, which joins this one and opens itself.
        if (cards) GachaCollectionsController::Instance()->GivePack(cards->Pack().PackType());
        OnGiving.Raise();
      })
      .Then([this, rewards, cards] {
        // Holds its own copies of the list and the pointer, so it does not depend on this
        // function's locals when it runs.
        if (!cards) {
          // A pack with cards skips both the flying icons and the reward popup, even if it holds
          // other rewards too.
          FlyRewards();
          if (showRewardPopup) {
            StartRoutine(ShowRewardPopupLater(std::make_shared<RewardBundleSO>(rewards)));
          }
        }
        OnPurchased.Raise();
        ReportPurchase();
        MoneyCurrencyUIController::UpdateAllUIInstances();
      })
      .Commit();
}

void CurrencyPack::ReportPurchase() {
  const CurrencyPackSO& pack = *currencyPackSO;
  // A card built for the menu's shop reports the in-game shop once the level's UI exists. The new
  // value is stored, so later reports from this card keep it.
  if (purchaseLocation == "menu_shop" && InGameUIController::Instance()) {
    purchaseLocation = "ingame_shop";
  }
  EconomyReport report;
  report.purchaseName = ToLower(pack.title);
  // The pack's currency decides which running total is reported as spent: money for money, and the
  // key total for anything else.
  report.spentProducts = pack.currencyType == CurrencyType::Money
                             ? UserData::GetAccumulatedConsumedMoney()
                             : UserData::GetAccumulatedConsumedKeys();
  report.receivedProducts = UserData::GetAccumulatedProducts(true);
  report.purchaseLocation = purchaseLocation;
  OrvoAnalytics::EconomyEvent(report);
}

void CurrencyPack::FlyRewards() const {
  // Only keys and money fly; other kinds of reward are passed over. The list is worked out again
  // from the pack and not handed over by the grant.
  for (const RewardPtr& reward : PaidRewards(*currencyPackSO)) {
    if (!reward) continue;
    if (reward->As<RewardKeySO>()) {
      KeyCurrencyUIController::AddKeyWithCurrencyEffect(reward->Amount(), Vec2(0));
    } else if (reward->As<RewardMoneySO>()) {
      MoneyCurrencyUIController::AddMoneyWithCurrencyEffect(reward->BigIntegerAmount(), Vec2(0));
    }
  }
}

void CurrencyPack::PlayShineEffect() { view.shine->Play(); }

void CurrencyPack::StopShineEffect() { view.shine->Stop(); }

Element CurrencyPackCard(std::string name, const CurrencyPackSO& pack, std::string purchaseLocation,
                         int rewardRows) {
  // A negative count asks for one row per reward in the bundle. A caller can pass its own count
  // instead, for example to give cards in a line the same height.
  if (rewardRows < 0) rewardRows = static_cast<int>(pack.rewardBundle->rewards.size());
  const TextStyle onGreen = style::Heading.On(tone::Green);
  const Element price = Row{Picture(nullptr, Vec2(IconSize::Small)).Name("priceIcon"),
                            Line("", onGreen).Name("priceText")}
                            .Gap(space::Tiny);
  // The sparkle and the badge start hidden, and the texts and pictures empty; SetPack decides what
  // is shown.
  const Element card =
      Card({Line("", style::Heading).Name("titleText"),
            Stack{Twinkles(ItemIconSize, 36).Name("sparkle").Hidden(),
                  Picture(nullptr, ItemIconSize).Name("itemIcon")},
            Column(Repeat(rewardRows, [](int) { return PackItem(); })).Gap(0).Name("rows"),
            Spacer(),
            ButtonWith("buyButton", tone::Green, ButtonSize::Small, price).Add<ImageShineEffect>()})
          .Gap(space::Tiny)
          .With(Badge("").Name("badge").CenteredAt(anchor::Top).Hidden());
  return card
      .Size(CardWidth, CardHeight + RowHeight * static_cast<float>(std::max(rewardRows - 1, 0)))
      .Name(std::move(name))
      .Do([&pack, purchaseLocation = std::move(purchaseLocation)](Node& node) {
        // The names here must match those given in the layout above. The pack is captured by
        // reference, so it must still exist when this runs.
        CurrencyPack::View view{
            .titleText = PartOf(node, "titleText").Get<Text>(),
            .priceText = PartOf(node, "priceText").Get<Text>(),
            .itemIcon = PartOf(node, "itemIcon").Get<Image>(),
            .priceIcon = PartOf(node, "priceIcon").Get<Image>(),
            .buyButton = PartOf(node, "buyButton").Get<Button>(),
            .shine = PartOf(node, "buyButton").Get<ImageShineEffect>(),
            .sparkle = PartOf(node, "sparkle"),
            .badge = PartOf(node, "badge"),
            .badgeText = PartOf(node, "badge").FindInChildren<Text>(Search::IncludeInactive),
        };
        // SetPack pairs rows with rewards by index, so the order in which the rows are found is
        // the order in which the rewards appear.
        for (const Ref<IAPPackItem>& row :
             PartOf(node, "rows").FindAllInChildren<IAPPackItem>(Search::IncludeInactive)) {
          view.iapItems.push_back(row);
        }
        node.Add<CurrencyPack>(view, pack, purchaseLocation);
      });
}

}  // namespace peel
