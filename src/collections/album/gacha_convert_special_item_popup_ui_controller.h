#pragma once

#include <vector>

#include "core/framework/scene_singleton.h"
#include "economy/reward_so.h"
#include "engine/base/signal.h"
#include "engine/routine/task.h"

namespace peel {

class Button;
class Canvas;
class GachaCardUI;
class GridLayout;
class Image;
class ImageShineEffect;
class PopupPrizeUI;
class Text;

/// Where the nine cards of a full set are assembled into its souvenir: the cards fly into the
/// middle one, which turns into the souvenir, or into power-ups once the souvenir is at its top
/// level. Every full set held is assembled at once, and before any of it is shown.
class GachaConvertSpecialItemPopupUIController
    : public SceneSingleton<GachaConvertSpecialItemPopupUIController> {
 public:
  static constexpr int SortingOrder = 120;

  struct View {
    Ref<Canvas> canvas;
    Ref<Image> imageOverlay, iconSpecialItem;
    Ref<Node> rectWindow, rectBoardMergeTop, rectMergeCardPanel, rectConvertedSpecialItem,
        rectRibbon, rectSpecialItem, rectCompensationGroup, particleSparkItem, particleSparkle,
        particleTransform;
    Ref<GridLayout> mergeCardGridLayout;
    Ref<Button> buttonAssemble, buttonCollect;
    Ref<ImageShineEffect> imageShineEffectAssemble, imageShineEffectCollect;
    Ref<Text> textRibbonCityName, textSpecialItemName, textSpecialItemQuantity;
    std::vector<Ref<GachaCardUI>> gachaCardUIs;
    std::vector<Ref<PopupPrizeUI>> popupPrizeUIs;
  };

  static void AddTo(Node& parent);
  explicit GachaConvertSpecialItemPopupUIController(View view) : view(std::move(view)) {}

  /// For a set of which every card is held.
  void Show(int64_t level);
  void Hide();
  void Merge();
  bool IsShowing() const { return isShowing; }

  /// When the player assembles, and when the player collects.
  static inline Signal<> OnAssemble, OnCollect;

 private:
  static constexpr size_t CentreCard = 4;

  void OnStart() override;
  Routine MergeRoutine(RewardList compensatedRewards);
  void ShowCompensation(const RewardList& compensatedRewards);

  View view;
  int64_t level = 0;
  bool isShowing = false;
  /// Each show assembles once.
  bool hasMerged = false;
  Vec2 ribbonInitialPosition, buttonCollectInitialPosition, rectBoardMergeTopInitPos,
      buttonAssembleInitPos;
};

}  // namespace peel
