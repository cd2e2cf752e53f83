#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace peel {

class Slider;
class Text;
enum class PrizeTier;
namespace ui {
class Element;
}

struct FreePrizeButtonOptions {
  /// The countdown goes without its seconds.
  bool isTimeSimplified = false;
  /// The compact layout, in which the gift makes way for the claim button or the countdown.
  bool isVersion3 = false;
};

/// The star counter, which leads to the free prize. It is a bar towards the next tier, a claim
/// button while a claim waits, or a countdown once all three were claimed.
class FreePrizeButton : public Component {
 public:
  explicit FreePrizeButton(FreePrizeButtonOptions options) : options(options) {}

  /// A star has landed.
  void Pulsate();
  void ShowPopUp() const;

 private:
  enum class Face { Bar, Claim, Countdown };

  void OnStart() override;
  void OnEnable() override;
  void OnStarsChanged();
  Routine FillRoutine();
  Routine CountdownRoutine();
  /// Brings all of it up to date.
  void Refresh();
  void TurnTo(Face next);
  Node& NodeOf(Face which) const;

  FreePrizeButtonOptions options;
  Ref<Slider> progressBar;
  Ref<Text> textStars;
  Ref<Node> rectIcon;
  Ref<Node> rectClaimButton;
  Ref<Node> claimNotification;
  Ref<Node> rectCountdown;
  Ref<Text> countdownTimeButtonText;

  Face face = Face::Bar;
  PrizeTier currentTier{};
  RoutineHandle filling;
  RoutineHandle counting;
  Sequence pulsateSequence;
};

/// A button with its FreePrizeButton, and the PanelStarCurrency that stars fly to.
ui::Element StarCounter(std::string name, FreePrizeButtonOptions options = {});

}  // namespace peel
