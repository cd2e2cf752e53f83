/*
 * Shows the cards of one linear level's set in a popup, and says whether they can be found in
 * packs yet. OnWake builds the popup once, hidden or shown later by Show and Hide, which chain
 * their animations so that the button works only between them.
 */
#include "collections/unlock/gacha_collection_unlock_info_popup_ui_controller.h"

#include "collections/cards/gacha_config_so.h"
#include "collections/unlock/collection_preview.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"

namespace peel {

using ui::PopInSeconds;

void GachaCollectionUnlockInfoPopupUIController::OnWake() {
  using namespace ui;
  popup = Popup(GetNode(), "CollectionUnlockInfoPopup",
                {.title = "Collection", .sortingOrder = SortingOrder},
                Column{Body("Complete more levels to find\nthese cards in card packs!")
                           .Name("textDescription")
                           .Into(textDescription),
                       CollectionPreview(gachaCardUIs, 1),
                       Stack{PrimaryButton("buttonOk", "OK")
                                 .Add<ImageShineEffect>()
                                 .Into(buttonOk)
                                 .Into(imageShineEffectButtonOk)}});
  buttonOk->onClick.Connect(this, &GachaCollectionUnlockInfoPopupUIController::Hide);
}

void GachaCollectionUnlockInfoPopupUIController::Show(int64_t linearLevel, bool isUnlocked) {
  // Looked up first, so that a level without a set fails before anything on the popup has changed.
  const GachaConfigSO& set = CollectionAt(linearLevel);
  popup->title->SetText(set.title);
  if (isUnlocked) textDescription->SetText("These cards are now\navailable in card packs!");
  SetGachaCardUIs(gachaCardUIs, set);

  // The button stays away until the window has grown, and takes taps only after its own animation,
  // so Hide can't start from a tap in the middle of the opening.
  buttonOk->SetActive(false);
  buttonOk->SetInteractable(false);
  popup->overlay->SetActive(true);
  TweenShortcuts::ScaleIn(popup->window, PopInSeconds).OnComplete([this] {
    imageShineEffectButtonOk->Play();
    TweenShortcuts::ScaleIn(buttonOk, PopInSeconds).OnComplete([this] {
      buttonOk->SetInteractable(true);
    });
  });
}

void GachaCollectionUnlockInfoPopupUIController::Hide() {
  // Switched off first, so that a second tap can't start another closing. The overlay goes last,
  // once the window has shrunk.
  buttonOk->SetInteractable(false);
  TweenShortcuts::ScaleOutDeactivate(popup->window, PopInSeconds).OnComplete([this] {
    imageShineEffectButtonOk->Stop();
    popup->overlay->SetActive(false);
  });
}

}  // namespace peel
