#pragma once

#include <vector>

#include "core/framework/scene_singleton.h"
#include "engine/tween/tween.h"
#include "menus/premium/premium_chest.h"

namespace peel {

class Button;
class DoublePrizeUIButton;
class Image;
class ImageShineEffect;
class ParticleSystem;
class PopupPrizeUI;

namespace ui {
class PopupFrame;
}

/// Opens a chest that was paid for. The prize is granted before anything moves.
class PremiumChestPopupUIController : public SceneSingleton<PremiumChestPopupUIController> {
 public:
  struct View {
    /// Its window is the prize's panel.
    Ref<ui::PopupFrame> popup;
    Ref<Node> chest, chestOpenedAddons;
    Ref<Image> chestImage;
    Ref<ParticleSystem> confettiParticle;
    std::vector<Ref<PopupPrizeUI>> popupPrizeUIs;
    Ref<Button> collectButton;
    Ref<ImageShineEffect> collectShineEffect;
    Ref<DoublePrizeUIButton> doublePrizeButton;
  };

  static void AddTo(Node& menu, const PremiumChest& contents);
  PremiumChestPopupUIController(View view, const PremiumChest& contents)
      : view(std::move(view)), contents(contents) {}

  /// Draws the chest's prizes and gives them; Show opens the chest on them once they are saved.
  void GivePrizes();
  void Show();
  void Hide();
  void OnDoublePrize();

 private:
  void OnWake() override;
  void GrantPrizes() const;
  Routine OpenRoutine();
  void OpenChest() const;
  void ShowPrizes() const;

  View view;
  PremiumChest contents;
  std::vector<PremiumChest::Prize> prizes;
  RoutineHandle opening;
  Tween delayedHide;
};

}  // namespace peel
