/*
 * Draws the shop's slot for a progressive offer and counts down its time. The slot is built
 * hidden, and ShowItem fills it from an offer before activating it. Update then rewrites the time
 * left, and the button asks the popup controller to open the offer group's popup.
 */
#include "store/offer_group/progressive_offer_shop_item.h"

#include "core/kit/kit.h"
#include "platform/live_ops.h"
#include "store/live_ops/time_utils.h"
#include "store/offer_group/offer_group_popup_ui_controller.h"
#include "store/offer_group/offer_pictures.h"

namespace peel {

using namespace ui;

namespace {

constexpr float PictureSize = 220;
/// As wide as the collection event's banner, which takes its place.
constexpr float SlotWidth = 1060;

}  // namespace

ProgressiveOfferShopItem& ProgressiveOfferShopItem::AddTo(Node& parent) {
  View view;
  const Element picture =
      Stack{Shape(palette::Tray, radius::Large)
                .Size(Vec2(PictureSize))
                .Name("background")
                .Into(view.background),
            Picture(nullptr, Vec2(PictureSize - space::Medium)).Name("icon").Into(view.icon)};
  const Element words =
      Column{
          Heading("").Name("headlineText").Into(view.headlineText),
          Pill({Icon("alarm-clock", IconSize::Small),
                Line("", style::Body.On(tone::Plum)).Name("durationText").Into(view.durationText)})}
          .Gap(space::Tiny)
          .Grow();
  Node& node = Card({Row{picture, words,
                         ColorButton("checkButton", "View", tone::Green).Into(view.checkButton)}
                         .Gap(space::Small)
                         .Stretch()},
                    tone::White)
                   .Name("progressiveOfferShopItem")
                   .Width(SlotWidth)
                   .Hidden()
                   .Build(parent);
  return node.Add<ProgressiveOfferShopItem>(view);
}

void ProgressiveOfferShopItem::OnStart() {
  view.checkButton->onClick.Connect(this, [] {
    // The controller is looked up at the tap, not when the slot starts, so it may appear later
    // than the slot. Without one the tap does nothing.
    if (const auto opener = OfferGroupPopupUIController::Instance()) opener->ShowOfferGroupPopup();
  });
}

void ProgressiveOfferShopItem::Update() {
  if (!currentOfferGroupInfo) return;
  view.durationText->SetText(TimeUtils::CustomFormatTime(
      LiveOps::Get().SecondsLeftBeforeDeactivation(*currentOfferGroupInfo)));
}

void ProgressiveOfferShopItem::ShowItem(const OfferGroupInfo& offer) {
  const ProgressiveOfferUI* ui = offer.group ? offer.group->AsProgressiveOffer() : nullptr;
  // An offer of another kind leaves the slot as it was, whether hidden or still showing an earlier
  // offer.
  if (!ui) return;
  currentOfferGroupInfo = offer;
  RequestPicture(*this, ui->shopSlotBackground, view.background);
  RequestPicture(*this, ui->shopSlotIcon, view.icon);
  view.headlineText->SetText(ui->headline);
  // Writes the time before the node is activated, so that the slot does not appear with an empty
  // or outdated one.
  Update();
  GetNode().SetActive(true);
}

}  // namespace peel
