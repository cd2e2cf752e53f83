#pragma once

#include <memory>

#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"

namespace peel {

class Button;
class Canvas;
class CanvasGroup;
class Image;
class ImageShineEffect;
class SpecialItem;
class Text;

/// Celebrates a souvenir that has just gone up a level, with its skill at the new level.
class GachaUpgradePopupUIController : public SceneSingleton<GachaUpgradePopupUIController> {
 public:
  static constexpr int SortingOrder = 130;

  struct View {
    Ref<Canvas> canvas;
    Ref<Node> rectWindow, rectHeader, rectSpecialItem, rectSkillGroup, rectSkillsParent,
        particleUpgrade;
    Ref<Text> textSpecialItemName, textLevel;
    Ref<Image> iconSpecialItem;
    Ref<Button> buttonNext;
    Ref<ImageShineEffect> imageShineEffectButtonNext;
    Ref<CanvasGroup> canvasGroupHeader, canvasGroupPerks, canvasGroupButtonNext;
  };

  static void AddTo(Node& parent);
  explicit GachaUpgradePopupUIController(View view) : view(std::move(view)) {}

  void Show(std::shared_ptr<const SpecialItem> specialItem);
  void Hide();
  bool IsShowing() const { return isShowing; }

  /// Once it has closed after its Next button.
  static inline Signal<> ButtonNextClick;

 private:
  void OnStart() override;
  void SetSpecialItem(const SpecialItem& specialItem);

  View view;
  Vec2 initialPositionButtonNext, initialPositionHeader, initialPositionSkillGroup;
  bool isShowing = false;
};

}  // namespace peel
