#include "store/collection_event/collection_event_shop_item.h"

#include "core/kit/kit.h"
#include "platform/live_ops.h"
#include "store/collection_event/collection_checkpoints.h"
#include "store/collection_event/collection_event_progression_ui.h"
#include "store/live_ops/time_utils.h"

namespace peel {

using namespace ui;

namespace {

constexpr float BannerWidth = 1060;

}  // namespace

CollectionEventShopItem& CollectionEventShopItem::AddTo(Node& parent) {
  View view;
  const Element banner =
      Card({Column{Row{Picture(IconSprite("wrapped-gift"), Vec2(IconSize::Medium))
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
                   CollectionEventProgressionUI::Build(CollectionBarLayout::Get())
                       .Into(view.collectionEventProgressionUI)}
                .Gap(space::Tiny)},
           tone::Gold)
          .Width(BannerWidth)
          .Name("CollectionEventShopItem")
          .Hidden();
  Node& node = banner.Build(parent);
  return node.Add<CollectionEventShopItem>(view);
}

void CollectionEventShopItem::Update() {
  if (!currentOfferGroupInfo) return;
  view.durationText->SetText(TimeUtils::CustomFormatTime(
      LiveOps::Get().SecondsLeftBeforeDeactivation(*currentOfferGroupInfo)));
}

void CollectionEventShopItem::ShowItem(const OfferGroupInfo& offer) {
  if (const CollectionEventUI* collection = offer.group->AsCollectionEvent()) {
    ShowItem(offer, *collection);
  }
}

void CollectionEventShopItem::ShowItem(const OfferGroupInfo& offer,
                                       const CollectionEventUI& collectionEventGroup) {
  currentOfferGroupInfo = offer;
  this->collectionEventGroup = collectionEventGroup;
  UpdateUI();
  SetActive(true);
}

void CollectionEventShopItem::UpdateUI() {
  if (!currentOfferGroupInfo || !collectionEventGroup) return;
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
  bar.SetData(currentOfferGroupInfo->group->storeItems, *currentOfferGroupInfo);
}

}  // namespace peel
