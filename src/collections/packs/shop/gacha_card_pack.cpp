/*
 * Builds the shop's item for a card pack and runs it, either as a purchase with keys or as a free
 * opening for a video. GachaCardPackItem makes the tree and attaches the components, after which
 * SetPack binds a pack and paints it. A tap goes to GachaCardPack, which hands it to the
 * GachaCardPackRV on its button if there is one, and otherwise to the confirmation popup. Both
 * components keep a plain pointer to the pack, so it has to outlive them.
 */
#include "collections/packs/shop/gacha_card_pack.h"

#include <fmt/core.h>

#include "collections/gacha_collections_controller.h"
#include "collections/packs/gacha_pack.h"
#include "collections/packs/gacha_pack_so.h"
#include "collections/packs/shop/gacha_pack_popup_confirmation_purchase_ui_controller.h"
#include "core/effects/image_shine_effect.h"
#include "core/effects/sparkles.h"
#include "core/kit/kit.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "core/util/time_format.h"
#include "economy/gem_icon.h"
#include "engine/assets/assets.h"
#include "engine/ui/canvas.h"
#include "shell/app_controller.h"

namespace peel {

using namespace ui;

namespace {

constexpr Vec2 ItemSize{320, 600};
constexpr Vec2 PackPictureSize{200, 260};

std::string_view ItemName(const GachaPack& pack) {
  // Whatever is neither small nor medium takes the epic name, here as in Placement, so a further
  // kind needs a branch in both.
  return pack == GachaPack::Small    ? "commonGachaCardPack"
         : pack == GachaPack::Medium ? "rareGachaCardPack"
                                     : "epicGachaCardPack";
}

}  // namespace

// ---- GachaCardPack

bool GachaCardPack::IsLinearFtueEnabled() {
  return GachaCollectionsController::IsLinearFtueEnabled();
}

void GachaCardPack::OnWake() {
  // Connected once, so that however often the shop binds it, one tap is one purchase.
  view.buttonPurchase->onClick.Connect(this, &GachaCardPack::BuyPack);
}

void GachaCardPack::SetPack(GachaPack& pack) {
  // Stored before the price is painted, because SetPrice reads the pack through this pointer.
  gachaPack = &pack;
  const GachaPackSO& look = GachaPackSO::Of(pack);
  view.textTitle->SetText(look.title);
  view.textItems->SetText(
      fmt::format("{} - {} {}", pack.minItemAmount, pack.maxItemAmount, ItemsWord));
  SetPrice(pack.keysPrice);
  if (IsLinearFtueEnabled()) view.iconPrice->SetSprite(GemIcon());
  view.sparkle->SetActive(look.isSparkling);
  // The shop may bind it before it has woken.
  if (auto* found = GetNode().FindInChildren<GachaCardPackRV>(Search::IncludeInactive)) {
    gachaCardPackRV = *found;
  }
  // What follows concerns the video offer only. An item without one is complete at this point.
  if (!gachaCardPackRV) return;
  gachaCardPackRV->UpdatePackUI(pack);
  // The exchange remembers which pack was connected last, so binding the same one again does not
  // make a single refresh repaint it twice.
  if (std::exchange(refreshedPack, &pack) != &pack) {
    pack.OnRVRefreshed.Connect(this, &GachaCardPack::UpdateGachaRVUI);
  }
}

void GachaCardPack::SetPrice(int price) {
  // A price of 0 reads FREE and loses its icon, since an icon beside the word would suggest a
  // cost.
  view.textPrice->SetText(price == 0 ? "FREE" : std::to_string(gachaPack->keysPrice));
  view.iconPrice->SetActive(price != 0);
}

void GachaCardPack::UpdateGachaRVUI() {
  // Either can still be null, before the first SetPack or on an item that is sold for keys only.
  if (gachaCardPackRV && gachaPack) gachaCardPackRV->UpdatePackUI(*gachaPack);
}

void GachaCardPack::SetSortingOrder(int sortingOrder) { Canvas::Lift(GetNode(), sortingOrder); }

void GachaCardPack::ResetSortingOrder() { Canvas::Lower(GetNode()); }

void GachaCardPack::BuyPack() {
  // A tap before the first SetPack does nothing, and does not raise OnBuy either.
  if (!gachaPack) return;
  if (gachaCardPackRV) {
    gachaCardPackRV->BuyPack();
  } else if (const auto popup = GachaPackPopupConfirmationPurchaseUIController::Instance()) {
    popup->Show(*gachaPack);
  }
  // Raised whether or not a pack was given: the popup has only just opened, and a video may be
  // refused or still be playing. A listener can't take it as proof of a purchase.
  OnBuy.Raise();
}

// ---- GachaCardPackRV

std::string_view GachaCardPackRV::Placement(const GachaPack& pack) {
  return pack == GachaPack::Small    ? "shop_gacha_common"
         : pack == GachaPack::Medium ? "shop_gacha_rare"
                                     : "shop_gacha_epic";
}

void GachaCardPackRV::OnEnable() {
  // OnDisable stops the countdown and UpdateTimer refuses to start one on an inactive node, so an
  // offer that was painted while hidden gets its countdown here.
  if (gachaPack) UpdateTimer(*gachaPack);
}

// Shows one of two faces on the button. With a maximum of 3 and 1 video watched it offers the
// video with 2 left; at 3 watched it shows the stopwatch, starts the countdown and stops taking
// taps. The price in keys is hidden in both cases.
void GachaCardPackRV::UpdatePackUI(GachaPack& pack) {
  gachaPack = &pack;
  view.rectButtonDefault->SetActive(false);
  view.textRVRemaining->SetText(std::to_string(pack.maxRVCount - pack.CurrRVCount()));
  const bool hasVideos = pack.CurrRVCount() < pack.maxRVCount;
  view.rectButtonRV->SetActive(hasVideos);
  view.rectButtonTimeRemaining->SetActive(!hasVideos);
  if (!hasVideos) {
    // Painted at once, because the routine waits a second before it first writes the label.
    view.textTimeRemaining->SetText(LongExtensions::ToFormattedTime(pack.RVCooldownOffset()));
    UpdateTimer(pack);
  }
  GetNode().Get<Button>().SetInteractable(hasVideos);
  view.imageShineEffect->Play();
}

void GachaCardPackRV::UpdateTimer(GachaPack& pack) {
  // One countdown at a time: repainting during a countdown leaves the running one alone.
  if (!GetNode().IsActiveInHierarchy() || updateTimerRoutine.IsRunning()) return;
  updateTimerRoutine = StartRoutine(UpdateTimerRoutine(&pack));
}

Routine GachaCardPackRV::UpdateTimerRoutine(GachaPack* pack) {
  if (pack->CurrRVCount() < pack->maxRVCount) co_return;
  // The label stays as it is at the end: the new allowance repaints the offer.
  while (true) {
    co_await WaitSeconds(1);
    // Zero is still written to the label; only a negative offset ends the loop. The pack is read
    // again after each wait, so it has to stay alive while the routine runs.
    if (pack->RVCooldownOffset() < 0) co_return;
    view.textTimeRemaining->SetText(LongExtensions::ToFormattedTime(pack->RVCooldownOffset()));
  }
}

void GachaCardPackRV::BuyPack() {
  // Checked here as well as through the button's state, because GachaCardPack::BuyPack calls this
  // directly.
  if (!gachaPack || gachaPack->CurrRVCount() >= gachaPack->maxRVCount) return;
  const std::string placement(Placement(*gachaPack));
  AppController::Instance()->ShowRewardedAd(
      placement, {this, [this, placement]() -> std::optional<AnalyticsReward> {
                    // The video's count goes with the pack it paid, in one save.
                    Grant("a video's card pack")
                        .Give([this] {
                          GachaCollectionsController::Instance()->GivePack(*gachaPack);
                          gachaPack->SetCurrRVCount(gachaPack->CurrRVCount() + 1);
                        })
                        .Then([this] { UpdatePackUI(*gachaPack); })
                        .Commit();
                    return UserData::GetAccumulatedRewards(placement);
                  }});
}

// ---- The item

Element GachaCardPackItem(const GachaPack& pack, bool hasVideoOffer) {
  // The tree is described first, and the Do step at the end finds its parts by name. A name
  // changed in one place has to change in the PartOf calls too.
  const GachaPackSO& look = GachaPackSO::Of(pack);
  const TextStyle onGreen = style::Heading.On(tone::Green);
  const Element keysPrice =
      Row{Icon("key", IconSize::Small).Name("iconPrice"), Line("", onGreen).Name("textPrice")}
          .Gap(space::Tiny)
          .Name("rectButtonDefault");
  // The price and the two video rows share one stack, so they lie over each other. The video rows
  // start hidden, and UpdatePackUI decides which one shows.
  Elements buttonContent{keysPrice};
  if (hasVideoOffer) {
    buttonContent.push_back(Row{Symbol("video", IconSize::Small),
                                Line("", onGreen).Name("textRVRemaining"),
                                Line("left", style::Body.On(tone::Green))}
                                .Gap(space::Tiny)
                                .Name("rectButtonRV")
                                .Hidden());
    buttonContent.push_back(Row{Icon("stopwatch", IconSize::Small),
                                Line("", style::Body.On(tone::Green)).Name("textTimeRemaining")}
                                .Gap(space::Tiny)
                                .Name("rectButtonTimeRemaining")
                                .Hidden());
  }
  Element button =
      ButtonWith("buttonPurchase", tone::Green, ButtonSize::Small, Stack(std::move(buttonContent)))
          .Add<ImageShineEffect>();
  const Element card =
      Card({Line(std::string(look.title), style::Heading).Name("textTitle"),
            Stack{Twinkles(PackPictureSize, 40).Name("sparkle").Hidden(),
                  Picture(Assets::Get().LoadSprite(look.iconPackShop), PackPictureSize)},
            Caption("").Name("textItems"), button})
          .Gap(space::Small);
  // The element is built after this function has returned, so the flag is captured by value.
  return card.Size(ItemSize).Name(std::string(ItemName(pack))).Do([hasVideoOffer](Node& node) {
    GachaCardPack::View view{
        .buttonPurchase = PartOf(node, "buttonPurchase").Get<Button>(),
        .textTitle = PartOf(node, "textTitle").Get<Text>(),
        .textItems = PartOf(node, "textItems").Get<Text>(),
        .textPrice = PartOf(node, "textPrice").Get<Text>(),
        .iconPrice = PartOf(node, "iconPrice").Get<Image>(),
        .sparkle = PartOf(node, "sparkle"),
    };
    if (hasVideoOffer) {
      Node& buttonNode = PartOf(node, "buttonPurchase");
      // It has to sit on the button's own node, where UpdatePackUI looks for the Button. SetPack
      // finds it there among the item's children.
      buttonNode.Add<GachaCardPackRV>(GachaCardPackRV::View{
          .rectButtonDefault = PartOf(node, "rectButtonDefault"),
          .rectButtonRV = PartOf(node, "rectButtonRV"),
          .textRVRemaining = PartOf(node, "textRVRemaining").Get<Text>(),
          .rectButtonTimeRemaining = PartOf(node, "rectButtonTimeRemaining"),
          .textTimeRemaining = PartOf(node, "textTimeRemaining").Get<Text>(),
          .imageShineEffect = buttonNode.Get<ImageShineEffect>(),
      });
    }
    node.Add<GachaCardPack>(view);
  });
}

}  // namespace peel
