#pragma once

#include <string>

#include "core/enums.h"
#include "engine/routine/routines.h"
#include "engine/scene/component.h"

namespace peel {

class Button;
class EventController;
class Milestone;
class Text;

/// A floating button over an ordinary level that leads to a running event's level: the lunar
/// and the first winter events have one. It shows the time left, or asks the player to collect
/// when a milestone reward of the event's book waits. It decides its look once, when it starts.
class ButtonFloatingEventLevel : public Component {
 public:
  struct Parts {
    Ref<Button> buttonSelect;
    Ref<Text> textTime;
    Ref<Node> goCollect;
    Ref<Node> goCountdown;
  };

  ButtonFloatingEventLevel(Parts parts, LevelEventType type) : parts(parts), type(type) {}

  /// Builds the button of that event, as the last child of `parent`.
  static void AddTo(Node& parent, LevelEventType type);

  /// Whether a reached milestone of this year waits to be claimed.
  bool CanCollectRewardPopup() const;
  void SetTime(int64_t totalSeconds);
  void HideButton();
  void Button_OnClick();

  bool IsCollectState() const { return isCollectState; }

 private:
  void OnStart() override;

  Ref<EventController> Event() const;
  /// Placed stickers of this year's board of the event's book.
  int PlacedStickers() const;
  Routine UpdateRoutine();

  Parts parts;
  LevelEventType type;
  bool isCollectState = false;
  /// On its node. Not a Ref, because Milestone's Id means something else.
  Milestone* milestone = nullptr;
};

}  // namespace peel
