#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace peel {

class Image;
class UIFlash;
namespace ui {
class Element;
}

/// One life of a daily level.
class HeartUI : public Component {
 public:
  /// Flashes and shakes as it empties, and calls back when it is still.
  void EmptyHeartAnimation(Callback<> onComplete);
  void FillHeartAnimation();

 private:
  void OnWake() override;

  Ref<Node> rectHeartParent;
  Ref<Image> iconEmptyHeart;
  Ref<Image> iconHeart;
};

/// The lives of a daily level: each wrong peel costs one, and the last one loses the level.
class HealthPointUI : public Component {
 public:
  static constexpr int MaxHealthPoint = 3;

  int HealthPoint() const { return healthPoint; }
  void DecreaseHealthPoint();
  void IncreaseHealthPoint();
  void IncreaseToFullHealthPoint();

 private:
  void OnWake() override;
  HeartUI& FirstEmptyHeart() const { return *heartUIList.at(static_cast<size_t>(healthPoint)); }

  std::vector<Ref<HeartUI>> heartUIList;
  int healthPoint = MaxHealthPoint;
};

/// The row of hearts, with its HealthPointUI.
ui::Element HeartsPanel();

}  // namespace peel
