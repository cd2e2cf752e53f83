/*
 * Loads live-ops pictures on behalf of a component, and picks which screen's snapshot tells
 * whether the first-time chain is on.
 */
#include "store/offer_group/offer_pictures.h"

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "menus/main/menu_snapshots.h"
#include "platform/live_ops.h"
#include "puzzle/game_controller.h"

namespace peel {

void RequestPicture(Component& owner, const PictureRef& picture,
                    std::function<void(SpritePtr)> onLoaded) {
  if (picture.empty()) return;
  LiveOps::Get().LoadPicture(picture, {&owner, [onLoaded = std::move(onLoaded)](SpritePtr sprite) {
                                         // A null sprite never reaches the callback, so the
                                         // picture that was there before stays.
                                         if (sprite) onLoaded(std::move(sprite));
                                       }});
}

void RequestPicture(Component& owner, const PictureRef& picture, Ref<Image> image) {
  RequestPicture(owner, picture, [image](SpritePtr sprite) {
    // The image may have gone while its picture was loading.
    if (image) image->SetSprite(std::move(sprite));
  });
}

bool IsOfferLinearFtue() {
  if (GameController::Instance()) return GameController::IsLinearFTUEEnabledOnStart();
  return MenuSnapshots::IsLinearFTUEEnabledOnStart();
}

}  // namespace peel
