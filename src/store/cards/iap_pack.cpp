/*
 * Adds a buy button, a badge, an icon and a purchased state to the basic offer card, and builds
 * such cards for the shop. Binding runs in the base class, which fills in title, price and rewards
 * and then calls OnBound here for the rest. A buy button held by the view takes taps only while
 * the price is known, isSelling is true and isShowingPurchased is false, so changes to these flags
 * are followed by RefreshBuyButton.
 */
#include "store/cards/iap_pack.h"

#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "economy/popup/reward_popup_controller.h"
#include "economy/reward_so_extensions.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/settings/save_to_cloud_popup_confirmation_ui.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"
#include "store/cards/iap_pack_item.h"
#include "store/membership/membership_controller.h"
#include "store/packs/iap_pack_so.h"
#include "store/purchasing/iap_manager.h"

namespace peel {
namespace {

// The store tells memberships from other products by this part of the id.
constexpr std::string_view MembershipMark = "sub.";
constexpr float IconSide = 200;
constexpr float SparkleSize = 320;

bool HoldsMembership() {
  const Ref<MembershipController> memberships = MembershipController::Instance();
  return memberships &&
         memberships->LatestSubscriptionMembership() != SubscriptionMembership::NonMembership;
}

/// A card's own buy button is the one that waits for the price.
IAPPackOffer::View WithBuyButton(IAPPackOffer::View view, const Ref<Button>& button) {
  // A button already named in the view wins; the card's own only fills the gap.
  if (!view.buyButton) view.buyButton = button;
  return view;
}

}  // namespace

// The base is built before the members, so extras.buttonBuy is read here while `extras` is still
// whole; only then is it moved into the field.
IAPPack::IAPPack(View view, Extras extras, Options options)
    : IAPPackOffer(WithBuyButton(std::move(view), extras.buttonBuy)),
      extras(std::move(extras)),
      initialPack(options.pack),
      showRewardPopup(options.showRewardPopup) {
  isNativeSize = true;
  isUsingKMB = options.isUsingKMB;
  SetPurchaseLocation(std::move(options.purchaseLocation));
}

std::string IAPPack::ProductId() const {
  // Nothing is bound before the first SetPack, so until then the id comes from the pack given at
  // construction. With neither, it is empty.
  const IAPPackSO* pack = Pack() ? Pack() : initialPack;
  return pack ? pack->ProductId() : std::string();
}

// Shows the plain name, where the base would put it in capitals and add the laid-out ending.
void IAPPack::ShowTitle() {
  if (GetView().titleText) GetView().titleText->SetText(Pack()->name);
}

// OpenRewardPopup uses this bundle too, so the rows and the popup draw on the same rewards.
const RewardBundleSO& IAPPack::ShownBundle() const { return *Pack()->PurchasedBundle(); }

void IAPPack::OnBound() {
  const IAPPackSO& pack = *Pack();
  if (extras.badge) {
    const bool hasTag = pack.tag.type != TagPackType::None;
    extras.badge->SetActive(hasTag);
    if (hasTag && extras.badgeText) extras.badgeText->SetText(pack.tag.tagName);
    if (hasTag && extras.badgeImage) extras.badgeImage->SetColor(pack.tag.colorTagPack);
  }
  if (extras.iconItem) extras.iconItem->SetSprite(pack.IconItem());
  // Clears what an earlier pack left on the card, since one card can be bound again and again.
  // Owned ad removal is applied on top of this clean state, so the two steps cannot change places.
  ShowPurchasedState(false);
  if (AppController::IsRemoveAdsId(ProductId()) && TibController::HasPermanentRemoveAds()) {
    DisablePack();
  }
}

void IAPPack::BuyPack() {
  if (!Pack()) return;
  const std::string productId = ProductId();
  if (productId.find(MembershipMark) != std::string::npos && HoldsMembership()) {
    TibController::Instance()->TriggerPreventSubscriptionPopup();
  }
  const auto onAnswer = [this](const IAPManager::PurchaseResult& result) {
    if (result.status != IAPManager::PurchaseStatus::Success) return;
    // The card turns to its purchased state before onPurchased goes out, so listeners already find
    // it updated.
    if (AppController::IsRemoveAdsId(ProductId())) DisablePack();
    onPurchased.Raise();
    if (showRewardPopup) OpenRewardPopup();
  };
  IAPManager::Instance()->Purchase(productId, PurchaseLocation(),
                                   IAPManager::AfterSave({this, onAnswer}));
}

void IAPPack::OpenRewardPopup() const {
  const Ref<RewardPopupController> popup = RewardPopupController::Instance();
  if (!popup) return;
  const IAPPackSO::Bundle& bundle = Pack()->PurchasedBundle();
  RewardPopupOptions options({bundle});
  // The shell granted it when the store confirmed it.
  options.isAutoClaim = false;
  // The confirmation waits until the reward popup has finished hiding. Its singleton is looked up
  // at that moment, not now, and nothing is captured, so the callback does not depend on this card
  // still being there.
  if (RewardSOExtensions::HasHourlyRemoveAdsReward(bundle->rewards)) {
    options.OnHideComplete = Callback<bool>::Unowned([](bool) {
      if (const auto confirmation = SaveToCloudPopupConfirmationUI::Instance()) {
        confirmation->Show();
      }
    });
  }
  popup->Show(options);
}

void IAPPack::EnablePack() {
  // Set before ShowPurchasedState, which refreshes the buy button and so reads this flag through
  // IsForSale.
  isSelling = true;
  PlayShineEffect();
  ShowPurchasedState(false);
  isPackEnabled = true;
}

void IAPPack::DisablePack() {
  // A second call does nothing until SetPack or EnablePack has raised the flag again.
  if (!isPackEnabled) return;
  StopShineEffect();
  ShowPurchasedState(true);
  isPackEnabled = false;
}

// Touches neither isPackEnabled nor the purchased state. Binding a pack again does not bring
// isSelling back either, so the card stays unsold until EnablePack.
void IAPPack::StopSelling() {
  isSelling = false;
  StopShineEffect();
  RefreshBuyButton();
}

// The signal goes out before the card changes. Unlike DisablePack, this leaves the shine and
// isPackEnabled as they are, so IsPackEnabled can still be true on a card that looks purchased.
void IAPPack::SetAsPurchased() {
  onSetAsPurchased.Raise();
  ShowPurchasedState(true);
}

void IAPPack::SetAsNotPurchased() { ShowPurchasedState(false); }

// Without extras.buttonBuy, a call with true still shows `purchased` and hides the
// hideAfterPurchase nodes, but isShowingPurchased stays false and IsForSale follows isSelling
// alone.
void IAPPack::ShowPurchasedState(bool isPurchased) {
  // A card that shows no purchased state leaves it to its owner whether it sells.
  isShowingPurchased = isPurchased && extras.buttonBuy;
  if (extras.buttonBuy) extras.buttonBuy->GetNode().SetActive(!isPurchased);
  RefreshBuyButton();
  if (extras.purchased) extras.purchased->SetActive(isPurchased);
  for (const Ref<Node>& each : extras.hideAfterPurchase) each->SetActive(!isPurchased);
}

// The element and the IAPPack it makes both refer to `pack` without copying it, so the pack must
// outlive them.
ui::Element IAPPackCard(std::string name, const IAPPackSO& pack, std::string purchaseLocation,
                        IAPPackCardLook look) {
  using namespace ui;
  Elements rows = Repeat(look.rows, [](int) { return PackItem(); });
  const Element content = Column{
      Line(pack.name, style::Heading).Name("titleText"),
      Stack{Rays(SparkleSize).Name("sparkle").Hidden(),
            Picture(pack.IconItem(), Vec2(IconSide)).Name("iconItem")}
          .Size(Vec2(IconSide)),
      Column(std::move(rows)).Name("packItems").Gap(0),
      Stack{PriceButton("buttonBuy", "Loading...").Size(ButtonSize::Small).Add<ImageShineEffect>(),
            Row{Symbol("check", IconSize::Small, palette::Green), Line("Owned", style::Body)}
                .Name("purchased")
                .Hidden()}
          .Size(ButtonSize::Small),
  };
  return Card({content.Gap(space::Tiny)})
      .Name(std::move(name))
      .Width(look.width)
      .With(Badge("").Name("badge").CenteredAt(anchor::Top).Hidden())
      .Do([&pack, purchaseLocation = std::move(purchaseLocation), look](Node& node) {
        Node& buy = PartOf(node, "buttonBuy");
        Node& badge = PartOf(node, "badge");
        IAPPack::View view{.priceText = *buy.FindInChildren<Text>(Search::IncludeInactive),
                           .titleText = PartOf(node, "titleText").Get<Text>(),
                           .sparkle = PartOf(node, "sparkle"),
                           .shine = buy.Get<ImageShineEffect>()};
        for (const auto& item : PartOf(node, "packItems").Children()) {
          view.packItems.push_back(item->Get<IAPPackItem>());
        }
        // The badge starts hidden, so its text has to be searched for among inactive nodes as
        // well.
        IAPPack::Extras extras{.badge = badge,
                               .badgeImage = badge.Find<Image>(),
                               .badgeText = badge.FindInChildren<Text>(Search::IncludeInactive),
                               .iconItem = PartOf(node, "iconItem").Get<Image>()};
        // With these left empty, the view gets no buy button either, so RefreshBuyButton does
        // nothing and the price does not hold back taps. The click below is connected in both
        // cases.
        if (look.showsPurchasedState) {
          extras.buttonBuy = buy.Get<Button>();
          extras.purchased = PartOf(node, "purchased");
        }
        auto& card = node.Add<IAPPack>(std::move(view), std::move(extras),
                                       IAPPack::Options{.pack = &pack,
                                                        .purchaseLocation = purchaseLocation,
                                                        .showRewardPopup = look.showRewardPopup,
                                                        .isUsingKMB = look.isUsingKMB});
        buy.Get<Button>().onClick.Connect(&card, &IAPPack::BuyPack);
      });
}

}  // namespace peel
