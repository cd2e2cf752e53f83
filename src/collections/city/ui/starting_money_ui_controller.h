#pragma once

#include "core/framework/scene_singleton.h"
#include "core/util/big_integer.h"
#include "engine/routine/task.h"
#include "engine/tween/tween.h"

namespace peel {

class Button;
class ImageShineEffect;
class Text;
namespace ui {
class PopupFrame;
}

/// Tells a player who played before the city existed what it gives them once, and hands it over
/// on the way to the city.
class StartingMoneyUIController : public SceneSingleton<StartingMoneyUIController> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Text> textMoney;
    Ref<Button> buttonOpenCityNow;
    Ref<ImageShineEffect> imageShineEffect;
  };

  static void AddTo(Node& parent);
  explicit StartingMoneyUIController(View view) : view(view) {}

  /// "+1K" for 1000.
  void SetStartingMoneyAmount(BigInteger amount);
  void Show();
  void Hide();
  bool IsShowing() const { return isShowing; }

 private:
  void OnWake() override;
  void OnStart() override;
  Routine OpenCityNow();
  void OnCoinsArrived();

  View view;
  BigInteger startingMoneyAmount;
  Sequence sequence;
  bool isShowing = false;
};

}  // namespace peel
