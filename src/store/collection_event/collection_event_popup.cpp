/*
 * Builds the collection event's window once, then fills, shows and hides it on request. A show
 * stores the offer and its collection record, writes texts, picture and chest bar from them
 * through UpdateUI, and fades the overlay in while the window scales up. Update rewrites the time
 * left from the stored offer. A hide runs the opposite tweens, and the stored offer stays until
 * the next show replaces it.
 */
#include "store/collection_event/collection_event_popup.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "economy/gem_icon.h"
#include "engine/tween/tweens.h"
#include "platform/live_ops.h"
#include "store/collection_event/collection_checkpoints.h"
#include "store/collection_event/collection_event_progression_ui.h"
#include "store/collection_event/collection_progress.h"
#include "store/collection_event/dad_eduvodi_tutorial_popup_info.h"
#include "store/live_ops/time_utils.h"

namespace peel {

using namespace ui;

namespace {

constexpr Vec2 BackgroundSize{360, 300};

}  // namespace

CollectionEventPopup& CollectionEventPopup::AddTo(Node& parent) {
  View view;
  view.popup = Popup(
      parent, "CollectionEventPopup", {.title = "Collection", .closeButton = true},
      Column{
          Stack{Rays(BackgroundSize.x * 1.3f), Picture(IconSprite("wrapped-gift"), BackgroundSize)
                                                   .Name("background")
                                                   .Into(view.background)},
          Pill({Icon("stopwatch", IconSize::Small),
                Line("", style::Body.On(tone::Ink)).Name("durationText").Into(view.durationText)}),
          Body("").Name("descriptionText").Into(view.descriptionText),
          CollectionEventProgressionUI::Build(CollectionBarLayout::Get())
              .Into(view.collectionEventProgressionUI),
          SymbolButton("buttonTutorialInfo", "info").Into(view.buttonTutorialInfo)}
          .Gap(space::Small));
  // The headline is the frame's own title, so the event's headline replaces the word "Collection"
  // at the first UpdateUI.
  view.headlineText = view.popup->title;
  view.backgroundGem = GemIcon();
  return view.popup->GetNode().Add<CollectionEventPopup>(std::move(view));
}

const Ref<Button>& CollectionEventPopup::ButtonClose() const { return view.popup->buttonClose; }

void CollectionEventPopup::Update() {
  if (!currentOfferGroupInfo) return;
  view.durationText->SetText(TimeUtils::CustomFormatTime(
      LiveOps::Get().SecondsLeftBeforeDeactivation(*currentOfferGroupInfo)));
}

// An offer whose group has no collection record is ignored: nothing opens, and a popup already on
// screen stays as it is.
void CollectionEventPopup::ShowPopup(const OfferGroupInfo& offer) {
  if (const CollectionEventUI* collection = offer.group->AsCollectionEvent()) {
    ShowPopup(offer, *collection);
  }
}

void CollectionEventPopup::ShowPopup(const OfferGroupInfo& offer,
                                     const CollectionEventUI& collectionEventGroup) {
  // A hide that is still running finishes first, so that its end does not undo this show.
  hideFade.CompleteAndKill();
  CompleteAndKillTweens(view.popup->window);
  isPopupShowing = true;
  currentOfferGroupInfo = offer;
  this->collectionEventGroup = collectionEventGroup;
  // Two shows without a hide between them would otherwise leave two handlers on the button.
  view.buttonTutorialInfo->onClick.Disconnect(this);
  view.buttonTutorialInfo->onClick.Connect(this, [] {
    if (const auto info = DadEduvodiTutorialPopupInfo::Instance()) info->Show();
  });
  UpdateUI();
  ui::PopupFrame& popup = *view.popup;
  Button& close = *popup.buttonClose;
  // The close button stays away until the window has finished growing. The handler below also
  // makes it interactable again, because HidePopup switches that off.
  close.SetActive(false);
  popup.overlay->SetActive(true);
  TweenShortcuts::FadeIn(popup.overlay, DimmerOpacity, PopInSeconds);
  popup.group->SetInteractable(true);
  popup.window->SetActive(true);
  TweenShortcuts::ScaleIn(popup.window, PopInSeconds).OnComplete([this] {
    Button& button = *view.popup->buttonClose;
    button.SetActive(true);
    button.SetInteractable(true);
    TweenShortcuts::ScaleIn(button, PopInSeconds);
  });
}

void CollectionEventPopup::UpdateUI() {
  // Both records are set together by ShowPopup, so a call before the first show does nothing.
  if (!currentOfferGroupInfo || !collectionEventGroup) return;
  std::string description = collectionEventGroup->description;
  if (DadEduvodiTutorialPopupInfo::IsLinearFtueEnabled()) {
    view.background->SetSprite(view.backgroundGem);
    description = KeysToGems(description);
  } else if (!collectionEventGroup->popUpBackground.empty()) {
    LiveOps::Get().LoadPicture(collectionEventGroup->popUpBackground,
                               {this, [this](SpritePtr sprite) {
                                  // The picture may arrive after the popup is already visible. A
                                  // null sprite leaves the current background in place.
                                  if (sprite) view.background->SetSprite(std::move(sprite));
                                }});
  }
  view.headlineText->SetText(collectionEventGroup->headline);
  view.descriptionText->SetText(description);
  CollectionEventProgressionUI& bar = *view.collectionEventProgressionUI;
  bar.SetProgressionUI(*collectionEventGroup);
  bar.SetData(currentOfferGroupInfo->group->storeItems, *currentOfferGroupInfo);
}

void CollectionEventPopup::HidePopup() {
  view.buttonTutorialInfo->onClick.Disconnect(this);
  ui::PopupFrame& popup = *view.popup;
  Button& close = *popup.buttonClose;
  // Input stops at once, while the window is still visible, so a second tap on the close button
  // cannot start another hide.
  close.SetInteractable(false);
  popup.group->SetInteractable(false);
  TweenShortcuts::ScaleOutDeactivate(popup.window, PopOutSeconds);
  // The flag falls at the end of the fade and not at the call, so IsPopupShowing still returns
  // true while the popup is on its way out.
  hideFade = TweenShortcuts::FadeOutDeactivate(popup.overlay, PopInSeconds).OnComplete([this] {
    isPopupShowing = false;
  });
}

}  // namespace peel
