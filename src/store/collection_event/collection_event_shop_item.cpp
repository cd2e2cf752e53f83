/*
 * Shows a running collection event as a banner, either full width or shrunk into a tile of a list.
 * Both builders create the item hidden, and ShowItem stores the offer, fills the banner and
 * reveals it. From then on Update keeps the time left current. Only the tile carries a button,
 * which opens the offer group popup.
 */
#include "store/collection_event/collection_event_shop_item.h"

#include "core/kit/kit.h"
#include "core/kit/parts/scale_to_fit.h"
#include "engine/ui/controls/button.h"
#include "platform/live_ops.h"
#include "store/collection_event/collection_checkpoints.h"
#include "store/collection_event/collection_event_progression_ui.h"
#include "store/live_ops/time_utils.h"
#include "store/offer_group/offer_group_popup_ui_controller.h"

namespace peel {

using namespace ui;

namespace {

constexpr float BannerWidth = 1060;
/// What the banner's sides and the key at the bar's start take from its width.
constexpr float TileBarMargin = 260;
// A tile is laid out 1.45 times larger than it is and then fitted in. A tile 600 wide is drawn at
// 870, and 870 - 260 leaves 610 for the bar.
constexpr float TileDrawnScale = 1.45f;

// The references in `view` are filled in when the element is built, not when it is described here,
// so the caller's view must live until Build has run.
Element Banner(CollectionEventShopItem::View& view, float width, const CollectionBarLayout& bar) {
  return Card({Column{
                  Row{Picture(IconSprite("wrapped-gift"), Vec2(IconSize::Medium))
                          .Name("background")
                          .Into(view.background),
                      Column{Line("", style::Heading).Name("headlineText").Into(view.headlineText),
                             Pill({Icon("stopwatch", IconSize::Small),
                                   Line("", style::Caption.On(tone::Ink))
                                       .Name("durationText")
                                       .Into(view.durationText)})}
                          .Align(anchor::Left)
                          .Gap(space::Tiny)}
                      .Gap(space::Small),
                  Caption("").Name("descriptionText").Into(view.descriptionText),
                  CollectionEventProgressionUI::Build(bar).Into(view.collectionEventProgressionUI)}
                   .Gap(space::Tiny)},
              tone::Gold)
      .Width(width);
}

}  // namespace

CollectionEventShopItem& CollectionEventShopItem::AddTo(Node& parent) {
  View view;
  Node& node = Banner(view, BannerWidth, CollectionBarLayout::Get())
                   .Name("CollectionEventShopItem")
                   .Hidden()
                   .Build(parent);
  // The button reference stays empty for this form, so OnStart connects nothing.
  return node.Add<CollectionEventShopItem>(view);
}

CollectionEventShopItem& CollectionEventShopItem::AddTileTo(Node& list, Vec2 size) {
  View view;
  // The words keep their size and the bar shrinks to the tile; whatever is still too tall is
  // drawn a little larger and scaled in.
  const Vec2 drawnSize = size * TileDrawnScale;
  // The factor is the free width over the layout's full width. The tile must be wide enough for
  // its drawn width to exceed the margin, or the factor would be zero or negative.
  const float barScale = (drawnSize.x - TileBarMargin) / CollectionBarLayout::Get().width;
  const Element banner = Banner(view, drawnSize.x, CollectionBarLayout::Get().Scaled(barScale));
  Node& node = Tappable("dadEduvodiBanner", Fitted(drawnSize, banner).Fill()).Hidden().Build(list);
  // The tap area is the tile's outermost node, so the whole banner reacts to a tap.
  view.buttonOpen = node.Get<Button>();
  return node.Add<CollectionEventShopItem>(view);
}

void CollectionEventShopItem::OnStart() {
  if (!view.buttonOpen) return;
  view.buttonOpen->onClick.Connect(this, [] {
    // The opener is looked up at each tap and not when connecting, so it may appear later; without
    // one the tap does nothing.
    if (const auto opener = OfferGroupPopupUIController::Instance()) opener->ShowOfferGroupPopup();
  });
}

void CollectionEventShopItem::Update() {
  // Before the first ShowItem there is no offer to count down for.
  if (!currentOfferGroupInfo) return;
  view.durationText->SetText(TimeUtils::CustomFormatTime(
      LiveOps::Get().SecondsLeftBeforeDeactivation(*currentOfferGroupInfo)));
}

// An offer without a collection record changes nothing, so an item that was never shown stays
// hidden.
void CollectionEventShopItem::ShowItem(const OfferGroupInfo& offer) {
  if (const CollectionEventUI* collection = offer.group->AsCollectionEvent()) {
    ShowItem(offer, *collection);
  }
}

void CollectionEventShopItem::ShowItem(const OfferGroupInfo& offer,
                                       const CollectionEventUI& collectionEventGroup) {
  currentOfferGroupInfo = offer;
  this->collectionEventGroup = collectionEventGroup;
  // The contents are filled before the item appears, so no empty banner is seen. The bar skips its
  // layout pass while hidden and catches up through the routine that it starts when enabled.
  UpdateUI();
  SetActive(true);
}

void CollectionEventShopItem::UpdateUI() {
  if (!currentOfferGroupInfo || !collectionEventGroup) return;
  // Without a banner picture, or when loading gives none, the picture already there stays; at
  // first that is the wrapped gift.
  if (!collectionEventGroup->bannerBackground.empty()) {
    LiveOps::Get().LoadPicture(collectionEventGroup->bannerBackground,
                               {this, [this](SpritePtr sprite) {
                                  if (sprite) view.background->SetSprite(std::move(sprite));
                                }});
  }
  // The banner keeps the event's own words, also in the first-time chain.
  view.headlineText->SetText(collectionEventGroup->headline);
  view.descriptionText->SetText(collectionEventGroup->description);
  CollectionEventProgressionUI& bar = *view.collectionEventProgressionUI;
  bar.SetProgressionUI(*collectionEventGroup);
  // Both the bar's pictures and its chests are renewed on every call, so showing another offer
  // replaces the former chests.
  bar.SetData(currentOfferGroupInfo->group->storeItems, *currentOfferGroupInfo);
}

}  // namespace peel
