/*
 * Builds the shop's daily-offer section from store/daily_offers.json and keeps the one visible
 * card up to date. DailyOfferSection makes a hidden card for each listed pack, then adds a
 * DailyOfferShopUI over the built nodes and a controller that holds it. Initialize on the section
 * hides what was showing, picks one card by its two indexes and has it subscribe to the
 * controller's timer and count signals, which redraw it from then on. A purchase travels the other
 * way: the pack's OnGiving signal calls the callback that was passed to Initialize.
 */
#include "store/daily_offer/daily_offer_shop_ui.h"

#include <fmt/core.h>

#include "core/effects/grayscale_modifier.h"
#include "core/effects/image_shine_effect.h"
#include "core/effects/sparkles.h"
#include "core/kit/kit.h"
#include "core/util/number_format.h"
#include "core/util/time_format.h"
#include "engine/base/json_reader.h"
#include "store/currency_packs/currency_pack.h"
#include "store/currency_packs/currency_pack_rewards.h"
#include "store/daily_offer/daily_offer_shop_controller.h"
#include "store/packs/currency_pack_so.h"
#include "store/packs/store_packs.h"

namespace peel {

using namespace ui;

namespace {

constexpr Vec2 CardSize{1060, 560};
constexpr Vec2 ItemIconSize{340};
constexpr Vec2 RewardIconSize{96};
constexpr Vec2 BuyButtonSize{420, 140};
constexpr std::string_view LimitWords = "Come back tomorrow!";

// Built at run time, one for each reward shown, by DailyOfferShopItemUI::Initialize. The names
// "icon" and "text" are what the Do step looks up, so a name must change in both places.
Element RewardRow() {
  return Row{Picture(nullptr, RewardIconSize).Name("icon"), Line("", style::Heading).Name("text")}
      .Gap(space::Tiny)
      .Name("rewardItem")
      .Do([](Node& node) {
        node.Add<DailyOfferShopItemRewardUI>(PartOf(node, "icon").Get<Image>(),
                                             PartOf(node, "text").Get<Text>());
      });
}

// The tree is laid out first, and the Do step then finds its parts by name to fill the two View
// structs. Renaming a part here means renaming it in the lookup too.
Element VariantCard(const CurrencyPackSO& pack, const std::string& purchaseLocation) {
  const TextStyle onGreen = style::Heading.On(tone::Green);
  const Element price = Row{Picture(nullptr, Vec2(IconSize::Small)).Name("priceIcon"),
                            Line("", onGreen).Name("priceText")}
                            .Gap(space::Tiny)
                            .Name("rectPurchaseDetail");
  // The price and the limit words share one stack, and UpdatePurchaseButton shows one of them at a
  // time. The words start hidden and get a box half the button's height, 140 / 2 = 70, and
  // narrower than it by a small space on both sides.
  const Element button =
      ButtonWith("buyButton", tone::Green, BuyButtonSize,
                 Stack{price, Line(std::string(LimitWords), style::Body.On(tone::Green))
                                  .Name("rectPurchaseLimit")
                                  .Size(BuyButtonSize.x - 2 * space::Small, BuyButtonSize.y / 2)
                                  .Hidden()})
          .Add<ImageShineEffect>()
          .Add<GrayscaleModifier>();
  const Element details = Column{Line("", style::Title).Name("titleText"),
                                 Row{}.Gap(space::Medium).Name("rewardParent"),
                                 Pill({Icon("stopwatch", IconSize::Small),
                                       Line("", style::Body.On(tone::Ink)).Name("textTimer")}),
                                 button}
                              .Gap(space::Small)
                              .Grow();
  const Element card =
      Card({Row{Stack{Rays(ItemIconSize.x * 1.2f),
                      Twinkles(ItemIconSize, 40).Name("sparkle").Hidden(),
                      Picture(nullptr, ItemIconSize).Name("itemIcon")},
                details}
                .Gap(space::Medium)},
           tone::Gold)
          .With(Badge("", palette::Plum).Name("textPurchaseCountBadge"))
          .With(Badge("").Name("badge").CenteredAt(anchor::TopLeft, {12, -12}).Hidden());
  // The card stays hidden until DailyOfferShopUI::Initialize picks it. The pack is captured by
  // reference and must outlive this element, while the location is copied.
  return card.Size(CardSize)
      .Name("dailyOfferItem")
      .Hidden()
      .Do([&pack, purchaseLocation](Node& node) {
        // The badge starts hidden, so the search for its text below has to include inactive nodes.
        Node& badge = PartOf(node, "badge");
        Node& buyButton = PartOf(node, "buyButton");
        // The CurrencyPack comes first because the DailyOfferShopItemUI added after it keeps a
        // reference to it. Both work on the same buy button and shine.
        CurrencyPack& card = node.Add<CurrencyPack>(
            CurrencyPack::View{
                .titleText = PartOf(node, "titleText").Get<Text>(),
                .priceText = PartOf(node, "priceText").Get<Text>(),
                .itemIcon = PartOf(node, "itemIcon").Get<Image>(),
                .priceIcon = PartOf(node, "priceIcon").Get<Image>(),
                .buyButton = buyButton.Get<Button>(),
                .shine = buyButton.Get<ImageShineEffect>(),
                .sparkle = PartOf(node, "sparkle"),
                .badge = badge,
                .badgeText = badge.FindInChildren<Text>(Search::IncludeInactive),
            },
            pack, purchaseLocation);
        node.Add<DailyOfferShopItemUI>(DailyOfferShopItemUI::View{
            .pack = card,
            .buyButton = buyButton.Get<Button>(),
            .buttonGrey = buyButton.Get<GrayscaleModifier>(),
            .shine = buyButton.Get<ImageShineEffect>(),
            .rectPurchaseDetail = PartOf(node, "rectPurchaseDetail"),
            .rectPurchaseLimit = PartOf(node, "rectPurchaseLimit"),
            .textTimer = PartOf(node, "textTimer").Get<Text>(),
            .textPurchaseCount = PartOf(node, "textPurchaseCountBadge")
                                     .FindInChildren<Text>(Search::IncludeInactive),
            .rewardParent = PartOf(node, "rewardParent"),
        });
      });
}

}  // namespace

// ---- DailyOfferShopItemRewardUI

void DailyOfferShopItemRewardUI::SetPackItem(SpritePtr sprite, const std::string& amount) {
  icon->SetSprite(std::move(sprite));
  icon->SetPreserveAspect(true);
  // The amount arrives already formatted, so "5" shows as "x5".
  text->SetText("x" + amount);
}

// ---- DailyOfferShopItemUI

void DailyOfferShopItemUI::Initialize() {
  // A card can be initialised again for a later day. Dropping the earlier purchase callback and
  // signal connections first keeps one purchase from being counted twice and one tick from being
  // drawn twice.
  view.pack->OnGiving.DisconnectAll();
  const auto controller = DailyOfferShopController::Instance();
  controller->OnTimerUpdate.Disconnect(timerConnection);
  controller->OnPurchaseCountUpdate.Disconnect(countConnection);
  // The time and the count are not set in this method: they reach the card through these two
  // signals.
  timerConnection = controller->OnTimerUpdate.Connect(this, &DailyOfferShopItemUI::SetTimer);
  countConnection =
      controller->OnPurchaseCountUpdate.Connect(this, &DailyOfferShopItemUI::SetPurchasedCount);

  // Rows of an earlier set-up go first, or the new ones would be added beside them.
  for (const Ref<DailyOfferShopItemRewardUI>& row : rewards) row->GetNode().Destroy();
  rewards.clear();
  for (const RewardPtr& reward : PaidRewards(view.pack->PackSO())) {
    // Null rewards and hourly no-ads rewards get no row on the card.
    if (!reward || reward->As<RewardHourlyNoAdsSO>()) continue;
    // Money goes through the big-integer amount and the shared text format, while other rewards
    // show their plain number.
    const std::string amount = reward->As<RewardMoneySO>()
                                   ? Utils::GetTextAmount(reward->BigIntegerAmount(), true)
                                   : std::to_string(reward->Amount());
    Node& row = RewardRow().Build(*view.rewardParent);
    rewards.push_back(row.Get<DailyOfferShopItemRewardUI>());
    rewards.back()->SetPackItem(reward->IconRewardPopUp(), amount);
  }
  view.pack->SetPack(false);
  // From here on OnEnable redraws the button; before this it leaves the button alone.
  hasInitialized = true;
}

void DailyOfferShopItemUI::SetTimer(int64_t seconds) {
  view.textTimer->SetText(LongExtensions::ToCustomTimeFormat(seconds, /*minutely=*/true));
}

// With a maximum of 3, a count of 1 shows "(1/3)" and keeps the button usable, while a count of 3
// shows "(3/3)" and, as 3 < 3 is false, locks it.
void DailyOfferShopItemUI::SetPurchasedCount(int count) {
  view.textPurchaseCount->SetText(
      fmt::format("({}/{})", count, DailyOfferShopController::MaxPurchasePerDay));
  isPurchaseAble = count < DailyOfferShopController::MaxPurchasePerDay;
  UpdatePurchaseButton();
}

// Safe to repeat with the same state, as OnEnable does: the shine is stopped before it is played,
// and the price and the limit words are set to opposite visibility.
void DailyOfferShopItemUI::UpdatePurchaseButton() {
  view.buyButton->SetInteractable(isPurchaseAble);
  if (isPurchaseAble) {
    view.buttonGrey->Revoke();
    view.shine->Stop();
    view.shine->Play();
  } else {
    view.buttonGrey->Apply();
    view.shine->Stop();
  }
  view.rectPurchaseDetail->SetActive(isPurchaseAble);
  view.rectPurchaseLimit->SetActive(!isPurchaseAble);
}

void DailyOfferShopItemUI::Disable() {
  view.pack->OnGiving.DisconnectAll();
  // The controller may already be gone when the card is disabled, so its signals are touched only
  // if it still exists.
  if (const auto controller = DailyOfferShopController::Instance()) {
    controller->OnTimerUpdate.Disconnect(timerConnection);
    controller->OnPurchaseCountUpdate.Disconnect(countConnection);
  }
  GetNode().SetActive(false);
}

// ---- DailyOfferShopUI

void DailyOfferShopUI::DeactivateElements() {
  // Goes through the variants of each offer, not just the active one, so afterwards no card
  // listens to the controller. This includes cards that were never initialised.
  for (const DailyOffer& offer : offers) {
    offer.offerParent->SetActive(false);
    for (const Ref<DailyOfferShopItemUI>& variant : offer.iAPPacksVariant) variant->Disable();
  }
}

// Both indexes are clamped to the last entry: with two offers, a rotationIndex of 5 becomes min(5,
// 1) = 1. A negative index turns into a huge size_t and so takes the last entry as well. The
// chosen offer must have at least one variant, which DailyOfferSection checks when it reads the
// content.
void DailyOfferShopUI::Initialize(int rotationIndex, int priceIndex, Callback<> onPurchased) {
  DeactivateElements();
  if (offers.empty()) return;
  const DailyOffer& offer = offers[std::min<size_t>(rotationIndex, offers.size() - 1)];
  activeOffer = offer.offerParent;
  activeVariant =
      offer.iAPPacksVariant[std::min<size_t>(priceIndex, offer.iAPPacksVariant.size() - 1)];
  // The card sits inside its offer's parent and DeactivateElements hid both, so both have to be
  // switched on.
  activeOffer->SetActive(true);
  activeVariant->GetNode().SetActive(true);
  // This must come before the callback is connected, because the card's Initialize disconnects
  // everything from OnGiving.
  activeVariant->Initialize();
  // The day's count is saved with the pack's goods.
  activeVariant->Pack()->OnGiving.Connect(std::move(onPurchased));
}

// The pack's signal may not call back into the purchase handler once the section is gone. There is
// no active card if Initialize never ran.
void DailyOfferShopUI::OnDestroy() {
  if (activeVariant) activeVariant->Pack()->OnGiving.DisconnectAll();
}

// Content mistakes are reported through Fail on the entry at fault while the section is being
// built, not when an offer comes up.
Element DailyOfferSection() {
  const JsonReader data = JsonReader::LoadContent("store/daily_offers.json");
  const std::string location = data["purchaseLocation"].Text();
  Elements offers;
  for (const JsonReader& offer : data["offers"].Items()) {
    Elements variants;
    for (const JsonReader& title : offer["variants"].Items()) {
      const CurrencyPackSO* pack = nullptr;
      try {
        pack = &StorePacks::Get().CurrencyPack(title.Text());
      } catch (const std::out_of_range&) {
        // Fail must not return here, since pack would still be null at the check below.
        title.Fail("must name one of the currencyPacks");
      }
      if (!pack->isDailyOffer) title.Fail("must name a daily offer");
      variants.push_back(VariantCard(*pack, location));
    }
    // An offer without packs is refused because DailyOfferShopUI::Initialize takes the variant
    // count minus one as its last index.
    if (variants.empty()) offer["variants"].Fail("must name at least one pack");
    offers.push_back(Stack(std::move(variants)).Size(CardSize).Name("offerParent").Hidden());
  }
  if (offers.empty()) data["offers"].Fail("must hold at least one offer");
  return Stack(std::move(offers)).Size(CardSize).Name("dailyOfferShop").Do([](Node& node) {
    std::vector<DailyOfferShopUI::DailyOffer> found;
    // Each direct child is one offer's parent. The cards under it are still hidden, so the search
    // has to include inactive nodes.
    for (const auto& child : node.Children()) {
      DailyOfferShopUI::DailyOffer offer{.offerParent = *child};
      for (const Ref<DailyOfferShopItemUI>& variant :
           child->FindAllInChildren<DailyOfferShopItemUI>(Search::IncludeInactive)) {
        offer.iAPPacksVariant.push_back(variant);
      }
      found.push_back(std::move(offer));
    }
    // The section's component is added first because the controller's constructor takes a
    // reference to it.
    Ref<DailyOfferShopUI> ui = node.Add<DailyOfferShopUI>(std::move(found));
    node.Add<DailyOfferShopController>(ui);
  });
}

}  // namespace peel
