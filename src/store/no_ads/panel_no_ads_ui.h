#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace peel {

class Button;
class GrayscaleModifier;
class Text;
namespace ui {
class Element;
}

/// Shows how much paid time without ads is left, "OFF" without any and "∞" for good, and opens
/// the shop at its no-ads offers when tapped.
class PanelNoAdsUI : public Component {
 public:
  struct View {
    Ref<Button> buttonNoAds;
    Ref<Text> textRemainingTime;
    Ref<GrayscaleModifier> greyIcon;
    Ref<Node> iconPlus;
    /// Its layout is rebuilt as the panel changes size; may be empty.
    Ref<Node> layoutParent;
  };

  /// A panel named "panelNoAdsUI".
  static ui::Element Build();
  /// Every panel that exists.
  static const std::vector<Ref<PanelNoAdsUI>>& Instances() { return instances; }

  explicit PanelNoAdsUI(View view) : view(view) {}

  /// Shows the rights that hold now, and counts paid time down.
  void StartTimer();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void ShowTime(uint64_t seconds) const;
  void OnTap() const;
  Routine CountDownRoutine();
  Routine RebuildParentRoutine();

  static inline std::vector<Ref<PanelNoAdsUI>> instances;

  View view;
  uint64_t remainingTimeInSeconds = 0;
  RoutineHandle countdown;
  bool isStarted = false;
};

}  // namespace peel
