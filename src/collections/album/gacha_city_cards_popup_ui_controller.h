#pragma once

#include <vector>

#include "core/framework/scene_singleton.h"
#include "core/theme/theme.h"
#include "engine/base/signal.h"

namespace peel {

class Button;
class GachaCardUI;
class GrayscaleModifier;
class Image;
class ImageShineEffect;
class Slider;
class Text;
namespace ui {
class PopupFrame;
}

/// A card set's nine cards and its souvenir: whether it is assembled, its level, its skill and
/// the points towards the next level, with a button to equip it and one to raise it. Opening it
/// marks the set's cards as seen.
class GachaCityCardsPopupUIController : public SceneSingleton<GachaCityCardsPopupUIController> {
 public:
  static constexpr int SortingOrder = ui::PopupSortingOrder + 10;

  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Button> buttonEquip, buttonUpgrade;
    Ref<Node> rectLeftSide, rectRightSide, rectLeftCollected, rectLeftNotCollected,
        rectBoardCompleteSet, rectProgress, perksListParent, iconNotificationUpgrade;
    Ref<Image> rectLeftIconSpecialItemCollected, rectLeftIconSpecialItemNotCollected, iconUpgrade,
        imageFill;
    Ref<Slider> sliderLevel;
    Ref<Text> textButtonEquip, textLeftLevel, textRightLevel, textProgressLevel, textSkill,
        textSpecialItemName, textUpgradePrice;
    Ref<ImageShineEffect> imageShineEffectEquip, imageShineEffectUpgrade;
    std::vector<Ref<GachaCardUI>> gachaCardUis;
  };

  static void AddTo(Node& parent);
  explicit GachaCityCardsPopupUIController(View view) : view(std::move(view)) {}

  void Show(int64_t level);
  void Hide();
  void Equip();
  void Upgrade();
  /// Draws the cards of the set that it shows.
  void SetCards();
  bool IsShowing() const { return isShowing; }
  Ref<Button> ButtonUpgrade() const { return view.buttonUpgrade; }

  /// For a step of the onboarding that must not be left.
  void HideButtonClose();
  void ShowButtonClose();
  /// Lift a part above an onboarding step's overlay, and put it back.
  void SetSouvenirSortOrder(int order) const;
  void ResetSouvenirSortOrder() const;
  void SetSouvenirInfoSortOrder(int order) const;
  void ResetSouvenirInfoSortOrder() const;
  void SetRibbonSortOrder(int order) const;
  void ResetRibbonSortOrder() const;
  void SetButtonEquipSortOrder(int order) const;
  void ResetButtonEquipSortOrder() const;

  /// With the set that it showed.
  Signal<int64_t> OnHide;
  Signal<> OnEquip, OnUpgraded;

 private:
  void OnStart() override;
  void SetCards(int64_t setLevel);
  void UpdateTopPartUI();
  void UpdateEquipButton();
  void ClearNewCards() const;
  static void GoToMoneyPacks();

  View view;
  int64_t level = 0;
  bool isShowing = false;
  bool isHideButtonClose = false;
  /// The player tried an upgrade without the money for it, and is taken to the shop once it hides.
  bool isLeavingForMoney = false;
};

}  // namespace peel
