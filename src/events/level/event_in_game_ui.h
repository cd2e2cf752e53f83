#pragma once

#include <string>

#include "core/enums.h"
#include "core/framework/scene_singleton.h"

namespace peel {

class EventPopupInfoUI;
class EventProgressBarUI;
class PanelCurrency;
class ParticleSystem;
class ResultConfetti;

/// What an event level adds over the heads-up display: the milestone bar, the list of rewards that
/// it opens, and the confetti and rain of the win. The level drives all of it.
class EventInGameUI : public SceneSingleton<EventInGameUI> {
 public:
  static constexpr int SortingOrder = 9999;

  struct View {
    /// Hiding the event's interface deactivates it.
    Ref<Node> rectEventProgressBarParent;
    Ref<EventProgressBarUI> eventProgressBar;
    Ref<PanelCurrency> panelEventCurrency;
    Ref<EventPopupInfoUI> eventPopupInfo;
    Ref<ParticleSystem> particleRain;
    Ref<ResultConfetti> particleConfetti;
  };

  /// The stars of a placed sticker fly as the icons of `currencyId`.
  static void AddTo(Node& root, LevelEventType type, const std::string& currencyId);
  explicit EventInGameUI(View view) : view(std::move(view)) {}

  EventProgressBarUI& EventProgressBar() const;
  Ref<PanelCurrency> PanelEventCurrency() const { return view.panelEventCurrency; }
  EventPopupInfoUI& EventPopupInfo() const;
  bool IsBarShowing() const;
  /// In screen points, y up.
  Rect BarScreenRect() const;

  void WinterProgressBar_OnClick() const;
  void HideEventInGameUI() const;
  /// Slides the bar up off the screen, and then deactivates it.
  void HideEventInGameUIAnimation(float duration) const;

  void PlayConfetti() const;
  void PlayRain() const;

 protected:
  void OnWake() override;

 private:
  View view;
};

}  // namespace peel
