#pragma once

#include "core/kit/element.h"
#include "engine/base/signal.h"

namespace peel {

class BookUI;
class Button;

/// The large button under the linear list, which plays or replays the selected book, and the one
/// beside it that previews a finished book. Build it with LevelActionButtons.
class ButtonLevelActionUI : public Component {
 public:
  explicit ButtonLevelActionUI(Node& buttons);

  bool Interactable() const;
  void SetInteractable(bool interactable);

  void SetVisual(const BookUI& card);
  void SetVisualToReplayLevel();
  void SetVisualToPlayNormalLevel() { Show(goPlay, ui::tone::Green); }
  void SetVisualToPlayHardLevel() { Show(goPlayHard, ui::tone::Red); }

  /// Lifts it above an overlay, and puts it back.
  void SetSortingOrder(int order);
  void ResetSortingOrder();

  Signal<> onClick, onButtonClickPreview;

 private:
  void OnWake() override;
  void Show(Ref<Node> words, const ui::Tone& tone);

  Ref<Button> buttonAction, buttonPreview;
  Ref<Node> goPlay, goPlayHard, goReplay;
};

ui::Element LevelActionButtons();

}  // namespace peel
