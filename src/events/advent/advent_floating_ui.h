#pragma once

#include <string>
#include <vector>

#include "core/kit/element.h"
#include "core/player/records.h"
#include "engine/base/callback.h"
#include "engine/base/signal.h"
#include "engine/routine/routines.h"
#include "engine/tween/tween.h"

namespace peel {

class Button;
class ImageShineEffect;
class MilestoneCheckPointUI;
class Text;

/// What the advent button's badge is told.
struct AdventBadgeFacts {
  /// In the tree's scene, where the badge never counts.
  bool isInTree = false;
  /// Whether the tree has been saved yet.
  bool hasSavedTree = false;
  /// Today's gift, or any after the purchase, with the tree not yet full.
  bool isGiftClaimable = false;
  /// Ornaments claimed, and placed on the tree.
  int claimed = 0;
  int placed = 0;
  /// A milestone prize is reached and not claimed.
  bool isMilestoneClaimable = false;
};

/// What the badge shows: ornaments waiting for the tree, or "!" for a prize to claim.
struct AdventBadge {
  bool isShown = false;
  int count = 0;
  bool isExclamation = false;

  bool operator==(const AdventBadge&) const = default;
};
AdventBadge AdventBadgeRule(const AdventBadgeFacts& facts);

/// The count on the advent button: ornaments waiting for the tree, or "!" for a prize to claim.
class AdventFloatingBadge : public Component {
 public:
  explicit AdventFloatingBadge(Ref<Text> countText) : countText(countText) {}
  void UpdateUI(int count, bool isShowExclamation) const;

 private:
  Ref<Text> countText;
};

/// The advent's button: a countdown to the next gift, a mark while one waits, and a badge. It is
/// the menu's way into the tree and the tree's way into the calendar; inside the calendar, with no
/// button and no badge, it is only the countdown.
class AdventFloatingUI : public Component {
 public:
  static constexpr const char* EventStart = "Event Starts in";
  static constexpr const char* EventRun = "Next Gift in";
  static constexpr const char* EventEnd = "Event Ends in";

  enum class State { InComing = 0, OnGoing = 1, Ending = 2 };

  /// A milestone prize, for the badge: its id and the ornaments placed that reach it.
  struct MilestoneCheckpoint {
    int requiredPoint = 0;
    std::string ID;
  };

  /// Any part may be empty.
  struct View {
    Ref<Button> buttonAdvent;
    Ref<Node> goClaim;
    Ref<Node> goTime;
    Ref<Node> rectIcon;
    Ref<Text> textTime;
    Ref<Text> textCount;
    Ref<Text> textEventTime;
    Ref<AdventFloatingBadge> adventFloatingBadge;
  };

  /// The milestone prizes of the advent's data.
  static std::vector<MilestoneCheckpoint> LoadMilestones();

  AdventFloatingUI(View view, bool isInCalendarPanel, std::vector<MilestoneCheckpoint> milestones)
      : view(view), isInCalendarPanel(isInCalendarPanel), milestones(std::move(milestones)) {}

  void Show(Callback<> onComplete = {});
  void Hide(Callback<> onComplete = {});
  void SetState(State state) const;
  void SetTime(int64_t seconds) const;
  void ShowClaimMark(bool isShow) const;
  void Pulsate();
  void SetNoTime(bool value) { noTime = value; }
  void SetUnplacedSticker(int count) const;
  void ShowUnplacedStickerCount() const;
  void UpdateBadgeCountUI();
  bool IsMilestoneClaimable(int placed) const;
  /// The checkpoints whose claims refresh the badge.
  void SetMilestoneCheckpointUIs(std::vector<Ref<MilestoneCheckPointUI>> checkpoints);

  std::string TextTime() const;
  std::string TextEventTime() const;
  Ref<Node> RectIcon() const { return view.rectIcon; }

  Signal<> onClick;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  Routine UpdateUI();
  void UpdateBadgeCountUI(const LevelTreeInfo& record, const std::vector<int>& claimed);
  void UpdateOngoingEventSeconds(int claimed) const;

  View view;
  bool isInCalendarPanel;
  std::vector<MilestoneCheckpoint> milestones;
  std::vector<Ref<MilestoneCheckPointUI>> milestoneCheckpointUIs;
  RoutineHandle updateUIRoutine;
  bool noTime = false;
  bool hasInGameBadgeInit = false;
  bool hasStarted = false;
  Sequence pulsateSequence;
};

/// The advent's banner on the menu: it repeats the button's countdown and shows its own mark.
class AdventBannerUI : public Component {
 public:
  struct View {
    Ref<Node> goClaim;
    Ref<Text> durationText;
    Ref<Text> durationDescText;
    Ref<Button> button;
    Ref<ImageShineEffect> shineEffect;
  };

  explicit AdventBannerUI(View view) : view(view) {}

  void Show();
  void ShowClaimMark(bool isShow) const;
  void SetAdventFloatingUI(Ref<AdventFloatingUI> button) { adventFloatingUI = button; }

  Ref<AdventFloatingUI> adventFloatingUI;
  Signal<> onClick;

 private:
  void OnWake() override;
  void OnStart() override;
  void Update() override;
  Routine UpdateUI();

  View view;
};

namespace ui {

/// The advent's button named `name`, with its badge.
Element AdventFloating(std::string name);
/// The countdown inside the calendar.
Element AdventCountdown(std::string name);
/// The menu's banner.
Element AdventBanner(std::string name);

}  // namespace ui
}  // namespace peel
