#pragma once

#include "engine/assets/sprite.h"
#include "engine/routine/routines.h"
#include "engine/scene/component.h"

namespace peel {

class Button;
class EventController;
class Image;
class LayoutElement;
class Node;

/// The menu's floating button of the events, on the first-time road: it stands for the first
/// running event, or else for the event books that the player bought, and is hidden otherwise.
/// It sits on a node that stays active, and shows or hides its button.
class ButtonFloatingTLE : public Component {
 public:
  enum class FloatingTLEState { Hide = 0, HasPurchasedTLEEvent = 1, ActiveTLEEvent = 2 };

  struct Parts {
    Ref<Node> button;
    Ref<Button> buttonFloating;
    Ref<Image> iconButton;
    /// Shown and hidden with the button, when there is one.
    Ref<Node> goSpacer;
  };

  ButtonFloatingTLE(Parts parts, SpritePtr defaultSpriteButton)
      : parts(parts), defaultSpriteButton(std::move(defaultSpriteButton)) {}

  /// Builds it, hidden, as the last child of `parent`.
  static ButtonFloatingTLE& AddTo(Node& parent);

  static bool IsLinearFtueEnabled();
  /// Past the second linear book, in the first-time look.
  static bool CanShow();
  static bool HasActiveEvent();
  static bool HasPurchasedTLELevels();

  void Initialize(bool isFirstInitialize);
  void InitializeActiveEvent();
  void InitializeDefaultEvent();
  void ShowFloatingButton();
  void HideFloatingButton();
  void ButtonFloating_OnClick();

  FloatingTLEState CurrentState() const { return currentState; }
  /// The event that it stands for while one runs.
  Ref<EventController> ActiveEvent() const { return activeEvent; }

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine UpdateEventRoutine();

  Parts parts;
  SpritePtr defaultSpriteButton;
  RoutineHandle updateEventRoutine;
  Ref<EventController> activeEvent;
  FloatingTLEState currentState = FloatingTLEState::Hide;
};

}  // namespace peel
