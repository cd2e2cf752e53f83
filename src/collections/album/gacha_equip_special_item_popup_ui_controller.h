#pragma once

#include <vector>

#include "core/framework/scene_singleton.h"
#include "core/theme/theme.h"
#include "engine/base/signal.h"

namespace peel {

class Button;
class GachaBannerSpecialItemUI;
class GachaEquipSpecialItemUI;
class ImageShineEffect;
class Text;
namespace ui {
class Chunk;
class PopupFrame;
}  // namespace ui

/// Where the player picks the souvenir to carry into play, or none. A souvenir not yet assembled
/// leads to the shop's card packs instead.
class GachaEquipSpecialItemPopupUIController
    : public SceneSingleton<GachaEquipSpecialItemPopupUIController> {
 public:
  static constexpr int SortingOrder = ui::PopupSortingOrder + 20;

  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Button> buttonEquip, buttonInfo;
    Ref<ui::Chunk> buttonEquipFace;
    Ref<Text> textEquip;
    Ref<ImageShineEffect> imageShineEffectEquip;
    Ref<GachaBannerSpecialItemUI> bannerSpecialItemUI;
    Ref<GachaEquipSpecialItemUI> equipNoneSpecialItemUI;
    Ref<Node> content;
  };

  static void AddTo(Node& parent);
  explicit GachaEquipSpecialItemPopupUIController(View view) : view(std::move(view)) {}

  void Show();
  void Hide();
  bool IsShowing() const { return isShowing; }
  void OnClickEquipButton();
  void OnButtonInfoClicked();
  void OnSelect(GachaEquipSpecialItemUI* slot);
  void SetEquipButton(const GachaEquipSpecialItemUI& slot);
  void SetEquipButton(bool isActive);
  void UpdateSpecialItemUIs();
  /// Null past the last.
  GachaEquipSpecialItemUI* GetSpecialItemByIndex(size_t index) const;
  Node& ButtonEquipTransform() const;
  /// Lifts the action button above an onboarding step's overlay, and puts it back.
  void SetEquipButtonSortingOrder(int sortingOrder) const;
  void ResetEquipButtonSortingOrder() const;

  Signal<> OnSpecialItemEquipped;
  /// Every slot hears which one was chosen.
  Signal<GachaEquipSpecialItemUI*> OnSelectSpecialItem;

 private:
  void OnStart() override;
  void Initialize();
  Routine SelectRoutine();

  View view;
  std::vector<Ref<GachaEquipSpecialItemUI>> specialItemUIs;
  Ref<GachaEquipSpecialItemUI> selectedSpecialItemUI;
  bool isShowing = false;
};

}  // namespace peel
