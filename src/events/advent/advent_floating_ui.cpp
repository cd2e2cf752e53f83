/*
 * Runs the advent's countdown, gift mark and badge, and builds the looks that carry them. A
 * routine in AdventFloatingUI wakes once a second, reads the player's claims and the
 * AdventController, and writes label, time and mark. The badge is also refreshed by signals, and
 * AdventBadgeRule alone decides its look from plain facts. The banner has its own routine for its
 * mark, but copies both countdown texts from the button in every frame and goes away with it. The
 * builders at the end find parts by node name, so the names there and in FloatingParts must agree.
 */
#include "events/advent/advent_floating_ui.h"

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/levels/level_mode.h"
#include "core/player/user_data.h"
#include "core/util/time_format.h"
#include "engine/routine/waits.h"
#include "engine/tween/tweens.h"
#include "events/advent/advent_controller.h"
#include "events/advent/milestones/milestone_ui.h"
#include "puzzle/game_controller.h"

namespace peel {
namespace {

using namespace ui;

/// Claims beyond this leave nothing to claim: the tree is full.
constexpr int LastClaim = 23;
// One more than LastClaim, and the two must change together: IsGiftWaiting tests against that one,
// the badge and the countdown against this one.
constexpr int TreeOrnaments = 24;
constexpr float PulseScale = 1.5f;
constexpr float ButtonSide = 176;
constexpr float TimeWidth = 330;
constexpr float LabelDrop = 50;

// Dereferences the instance unchecked, so the controller must exist before these components start,
// and already when AdventFloating is built, because that calls LoadMilestones.
AdventController& Advent() { return *AdventController::Instance(); }

bool HasSavedTree() { return UserData::HasLevelInfo(LevelMode::Custom, Advent().LevelNumber()); }

/// Whether a gift waits: today's, or any after the purchase.
bool IsGiftWaiting(int claimed) {
  // With 23 claims one gift is still left, with 24 none. After the purchase the day no longer
  // matters, only this limit.
  return claimed <= LastClaim &&
         (Advent().CanOpenAdvent() || AdventController::IsAdventAllOrnamentsUnlocked());
}

// The empty check here and in Activate lets one component serve both looks: the calendar's
// countdown has the two texts but no button, mark, icon or badge.
void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void Activate(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

// The first matching case wins. In the tree only prizes matter. Before the first save only a gift
// does, and neither ornaments nor milestones are looked at. After that, waiting ornaments come
// before prizes: 5 claimed and 3 placed shows "2" even if a milestone is ready, while 5 and 5 with
// that milestone shows "!". If placed exceeds claimed the count is negative, but it is never seen,
// since the badge then shows "!" or is hidden.
AdventBadge AdventBadgeRule(const AdventBadgeFacts& facts) {
  const bool isPrize = facts.isGiftClaimable || facts.isMilestoneClaimable;
  if (facts.isInTree) return {.isShown = isPrize, .isExclamation = true};
  if (!facts.hasSavedTree) {
    return {.isShown = facts.isGiftClaimable, .isExclamation = facts.isGiftClaimable};
  }
  const int waiting = facts.claimed - facts.placed;
  if (waiting > 0) return {.isShown = true, .count = waiting};
  return {.isShown = isPrize, .count = waiting, .isExclamation = isPrize};
}

void AdventFloatingBadge::UpdateUI(int count, bool isShowExclamation) const {
  countText->SetText(isShowExclamation ? "!" : std::to_string(count));
}

// ---- The button

std::vector<AdventFloatingUI::MilestoneCheckpoint> AdventFloatingUI::LoadMilestones() {
  // IsMilestoneClaimable works from this copy, taken once when the button is built, so it needs no
  // checkpoint UI to exist.
  std::vector<MilestoneCheckpoint> milestones;
  for (const AdventCheckpoint& checkpoint : Advent().Checkpoints()) {
    milestones.push_back(
        {.requiredPoint = static_cast<int>(checkpoint.requiredPoint), .ID = checkpoint.id});
  }
  return milestones;
}

// The button starts switched off until Show brings it in, and the badge until a refresh decides
// its look. Clicks are passed on through the component's own signal, so listeners need not know
// the button.
void AdventFloatingUI::OnWake() {
  Activate(view.goClaim, false);
  if (view.adventFloatingBadge) view.adventFloatingBadge->SetActive(false);
  if (view.buttonAdvent) {
    view.buttonAdvent->SetActive(false);
    view.buttonAdvent->onClick.Connect(this, [this] { onClick.Raise(); });
  }
}

// Setting hasStarted lets later OnEnable calls start the routine; an enable that comes before this
// leaves that to OnStart. The signals feed only the badge, so without one nothing is connected.
void AdventFloatingUI::OnStart() {
  hasStarted = true;
  if (view.adventFloatingBadge) {
    UserData::onAdventOrnamentAdded.Connect(this, [this] { UpdateBadgeCountUI(); });
    Advent().onUnlockAllPurchase.Connect(this, [this] { UpdateBadgeCountUI(); });
    if (const Ref<GameController> level = GameController::Instance()) {
      level->onStickerUIPlaced.Connect(this, [this] { UpdateBadgeCountUI(); });
    }
  }
  // The running check, here and in OnEnable, keeps two loops from writing the same texts.
  if (!updateUIRoutine.IsRunning()) updateUIRoutine = StartRoutine(UpdateUI());
}

void AdventFloatingUI::OnEnable() {
  if (hasStarted && !updateUIRoutine.IsRunning()) updateUIRoutine = StartRoutine(UpdateUI());
}

// OnEnable starts the routine from its top again, which also loads the tree's record anew.
void AdventFloatingUI::OnDisable() { updateUIRoutine.Stop(); }

void AdventFloatingUI::SetMilestoneCheckpointUIs(
    std::vector<Ref<MilestoneCheckPointUI>> checkpoints) {
  milestoneCheckpointUIs = std::move(checkpoints);
  // Without a badge a claim changes nothing here, so the checkpoints are kept but not listened to.
  if (!view.adventFloatingBadge) return;
  for (const Ref<MilestoneCheckPointUI>& checkpoint : milestoneCheckpointUIs) {
    checkpoint->onComplete.Connect(this, [this] { UpdateBadgeCountUI(); });
  }
}

void AdventFloatingUI::Show(Callback<> onComplete) {
  // With no button there is nothing to animate, but the caller is still told, so a chain of steps
  // does not stall. Hide does the same.
  if (!view.buttonAdvent) return onComplete();
  const Ref<Button> button = view.buttonAdvent;
  TweenShortcuts::ScaleIn(button, ui::PopInSeconds)
      .OnComplete([button, onComplete] {
        // Hide switches this off, so it must come back on here, and only once the button has
        // reached full size.
        button->SetInteractable(true);
        onComplete();
      })
      .Owner(this);
}

void AdventFloatingUI::Hide(Callback<> onComplete) {
  if (!view.buttonAdvent) return onComplete();
  // Comes before the tween, so that a button on its way out takes no clicks.
  view.buttonAdvent->SetInteractable(false);
  TweenShortcuts::ScaleOutDeactivate(view.buttonAdvent, ui::PopInSeconds)
      .OnComplete([onComplete] { onComplete(); })
      .Owner(this);
}

void AdventFloatingUI::SetState(State state) const {
  // Indexed by the value of State, so the order must follow the enum: Ending is 2 and gives
  // EventEnd. A new state needs its label at the same place.
  static constexpr const char* Labels[] = {EventStart, EventRun, EventEnd};
  SetText(view.textEventTime, Labels[static_cast<int>(state)]);
}

void AdventFloatingUI::SetTime(int64_t seconds) const {
  SetText(view.textTime, LongExtensions::ToCustomTimeFormat(seconds, false));
}

// The mark and the countdown sit at the same spot below the button, so showing one hides the
// other.
void AdventFloatingUI::ShowClaimMark(bool isShow) const {
  Activate(view.goClaim, isShow);
  Activate(view.goTime, !isShow);
  if (view.textEventTime) view.textEventTime->SetActive(!isShow);
}

void AdventFloatingUI::Pulsate() {
  // A call during a running pulse is dropped, so pulses never stack and the icon ends at scale 1.
  // Unscaled time keeps it moving while the game's time is stopped.
  if (!view.rectIcon || pulsateSequence.IsPlaying()) return;
  pulsateSequence =
      MakeSequence(this)
          .Append(TweenScale(view.rectIcon, PulseScale, ui::PopInSeconds).Ease(Ease::OutBack))
          .Append(TweenScale(view.rectIcon, 1.0f, ui::PopInSeconds).Ease(Ease::OutBack))
          .Unscaled();
}

void AdventFloatingUI::SetUnplacedSticker(int count) const {
  SetText(view.textCount, std::to_string(count));
}

void AdventFloatingUI::ShowUnplacedStickerCount() const {
  if (view.adventFloatingBadge) TweenShortcuts::ScaleIn(view.adventFloatingBadge, ui::PopInSeconds);
}

std::string AdventFloatingUI::TextTime() const {
  return view.textTime ? view.textTime->GetText() : std::string();
}

std::string AdventFloatingUI::TextEventTime() const {
  return view.textEventTime ? view.textEventTime->GetText() : std::string();
}

bool AdventFloatingUI::IsMilestoneClaimable(int placed) const {
  return std::ranges::any_of(milestones, [placed](const MilestoneCheckpoint& milestone) {
    // Placed ornaments count, not claimed ones: a milestone at 5 is reached with exactly 5 on the
    // tree, however many more wait to be placed.
    return milestone.requiredPoint <= placed &&
           !UserData::IsAdventMilestoneCheckPointClaimed(milestone.ID);
  });
}

void AdventFloatingUI::UpdateBadgeCountUI() {
  // The signals come through here and read the saved data afresh, while the routine passes in the
  // record it already holds.
  UpdateBadgeCountUI(UserData::LoadLevelTree(), UserData::GetClaimedAdventOrnaments());
}

void AdventFloatingUI::UpdateBadgeCountUI(const LevelTreeInfo& record,
                                          const std::vector<int>& claimed) {
  const Ref<AdventFloatingBadge> badge = view.adventFloatingBadge;
  if (!badge) return;
  const int claimedCount = static_cast<int>(claimed.size());
  // A live GameController is taken to mean that the button stands in the tree's level; the menu
  // has none.
  const Ref<GameController> level = GameController::Instance();
  const bool hasSavedTree = HasSavedTree();
  int placed = static_cast<int>(record.placedStickers.size());
  // In the tree, the record counts only until the level itself has placed something.
  if (level && (!hasSavedTree || std::exchange(hasInGameBadgeInit, true))) {
    // Without a saved tree the level's own count is used at once. With one, the first refresh in
    // the level keeps the record's count and only sets the flag, and each later refresh asks the
    // level.
    placed = level->PlacedStickersCount();
  }
  const AdventBadge look =
      AdventBadgeRule({.isInTree = level != nullptr,
                       .hasSavedTree = hasSavedTree,
                       .isGiftClaimable = (Advent().CanOpenAdvent() ||
                                           AdventController::IsAdventAllOrnamentsUnlocked()) &&
                                          claimedCount < TreeOrnaments,
                       .claimed = claimedCount,
                       .placed = placed,
                       .isMilestoneClaimable = IsMilestoneClaimable(placed)});
  badge->UpdateUI(look.count, look.isExclamation);
  badge->SetActive(look.isShown);
}

Routine AdventFloatingUI::UpdateUI() {
  // Loaded once for each run of the routine, whereas the claims are read again on every pass.
  const LevelTreeInfo record = UserData::LoadLevelTree();
  UpdateBadgeCountUI(record, UserData::GetClaimedAdventOrnaments());
  for (;; co_await WaitSeconds(1)) {
    const AdventController& advent = Advent();
    // Only outside the level does the loop refresh the badge and switch the button off at the
    // event's end. In the level the badge follows its signals, and the button stays.
    if (!GameController::Instance()) {
      UpdateBadgeCountUI(record, UserData::GetClaimedAdventOrnaments());
      if (advent.IsEventEnded()) {
        // The banner checks this switch in its Update and hides itself in turn.
        GetNode().SetActive(false);
        co_return;
      }
    }
    const int claimed = static_cast<int>(UserData::GetClaimedAdventOrnaments().size());
    const bool isUnlocked = AdventController::IsAdventAllOrnamentsUnlocked();
    if (advent.IsEventIncoming()) {
      SetState(State::InComing);
      SetTime(advent.GetIncomingSeconds());
      // Still waits its second, because the wait is the loop's step expression.
      continue;
    }
    if (advent.IsEventOngoing()) {
      // Inside the calendar the countdown is never swapped for the mark.
      if (!isInCalendarPanel) ShowClaimMark(IsGiftWaiting(claimed));
      if ((isUnlocked && isInCalendarPanel) || claimed > LastClaim) {
        SetState(State::Ending);
      } else {
        SetState(advent.IsOneDayBeforeEventEnd() ? State::Ending : State::OnGoing);
      }
    } else {
      // Neither incoming nor ongoing, so no countdown applies. The flag stays set for later
      // passes, and the time reads "--".
      noTime = true;
    }
    UpdateOngoingEventSeconds(claimed);
  }
}

// The order matters: the event's last day beats noTime, and noTime beats both usual countdowns.
// The calendar counts to the next day, or to the end after the purchase. The button counts to the
// next claimable gift with 23 claims, and to the end with 24.
void AdventFloatingUI::UpdateOngoingEventSeconds(int claimed) const {
  const AdventController& advent = Advent();
  if (advent.IsEventOngoing() && advent.IsOneDayBeforeEventEnd()) {
    SetTime(advent.GetEndsInSeconds());
  } else if (noTime) {
    SetText(view.textTime, "--");
  } else if (isInCalendarPanel) {
    SetTime(AdventController::IsAdventAllOrnamentsUnlocked()
                ? advent.GetEndsInSeconds()
                : AdventController::GetNextDayInSeconds());
  } else {
    SetTime(claimed < TreeOrnaments ? advent.GetNextClaimableSeconds() : advent.GetEndsInSeconds());
  }
}

// ---- The banner

void AdventBannerUI::OnWake() {
  // Unlike the button's view, this one is used without empty checks, so all its parts must be
  // filled in, as AdventBanner does.
  view.goClaim->SetActive(false);
  view.button->onClick.Connect(this, [this] { onClick.Raise(); });
}

void AdventBannerUI::OnStart() { StartRoutine(UpdateUI()); }

void AdventBannerUI::Show() { TweenShortcuts::ScaleIn(GetNode(), ui::PopInSeconds); }

void AdventBannerUI::ShowClaimMark(bool isShow) const {
  view.goClaim->SetActive(isShow);
  if (isShow) {
    view.shineEffect->Play();
  } else {
    view.shineEffect->Stop();
  }
}

void AdventBannerUI::Update() {
  // The button's own switch, which it turns off when the advent ends: the home page hides the row
  // that holds it whenever another tab opens, and the banner must be there on the way back.
  if (!adventFloatingUI || !adventFloatingUI->GetNode().IsActive()) {
    GetNode().SetActive(false);
    return;
  }
  const std::string time = adventFloatingUI->TextTime();
  // Runs every frame, so the text is touched only when the button's has changed, about once a
  // second.
  if (view.durationText->GetText() != time) view.durationText->SetText(time);
  const std::string label = adventFloatingUI->TextEventTime();
  if (view.durationDescText->GetText() != label) view.durationDescText->SetText(label);
}

Routine AdventBannerUI::UpdateUI() {
  for (;; co_await WaitSeconds(1)) {
    // Outside the event the mark is left as it is, and the loop still waits a second before
    // looking again.
    if (!Advent().IsEventOngoing()) continue;
    ShowClaimMark(IsGiftWaiting(static_cast<int>(UserData::GetClaimedAdventOrnaments().size())));
  }
}

// ---- Their looks

namespace ui {

namespace {

// Both lines start empty and are filled by the routine. FloatingParts looks them up by these two
// names.
Element Countdown(bool isLight) {
  const TextStyle label = isLight ? style::Caption.On(tone::Ink) : style::Caption;
  const TextStyle time = isLight ? style::Body.On(tone::Ink) : style::Body;
  return Column{Line("", label).Name("textEventTime"), Line("", time).Name("textTime")}.Gap(0);
}

// Searches depth first and returns the first match, or null. The starting node itself is not
// tested, and a repeated name would hide the later one.
Node* FindDescendant(Node& node, std::string_view name) {
  for (const auto& child : node.Children()) {
    if (child->Name() == name) return child.get();
    if (Node* found = FindDescendant(*child, name)) return found;
  }
  return nullptr;
}

// Parts that are not found stay empty, which is how the calendar's countdown ends up with only its
// texts.
AdventFloatingUI::View FloatingParts(Node& node) {
  const auto find = [&node](const char* name) { return FindDescendant(node, name); };
  AdventFloatingUI::View parts;
  if (Node* button = find("buttonAdvent")) parts.buttonAdvent = button->Get<Button>();
  if (Node* claim = find("goClaim")) parts.goClaim = *claim;
  if (Node* time = find("goTime")) parts.goTime = *time;
  if (Node* icon = find("rectIcon")) parts.rectIcon = *icon;
  if (Node* text = find("textTime")) parts.textTime = text->Get<Text>();
  if (Node* text = find("textEventTime")) parts.textEventTime = text->Get<Text>();
  // The badge's component is added here, because the view must already hold it when
  // AdventFloatingUI is made from it.
  if (Node* badge = find("adventFloatingBadge")) {
    parts.textCount = PartOf(*badge, "countText").Get<Text>();
    parts.adventFloatingBadge = badge->Add<AdventFloatingBadge>(parts.textCount);
  }
  return parts;
}

}  // namespace

Element AdventFloating(std::string name) {
  const Element badge =
      Pill({Line("0", style::Caption.On(tone::Red)).Name("countText")}, palette::Red)
          .Name("adventFloatingBadge")
          .Padding({space::Tiny + 4, 0})
          .Height(72)
          .CenteredAt(anchor::TopRight, {-16, -16});
  const Element face = Stack{Icon("christmas-tree", ButtonSide * 0.7f).Name("rectIcon")};
  const Element claim =
      Pill({Icon("wrapped-gift", IconSize::Small)}, palette::Red).Name("goClaim").Hidden();
  const Element time =
      Pill({Countdown(true)}, palette::Ink.WithAlpha(0.85f)).Name("goTime").Width(TimeWidth);
  // The countdown hangs below the button, and comes and goes with it.
  const Element button = ButtonWith("buttonAdvent", tone::Green, Vec2(ButtonSide), face)
                             .With(badge)
                             .With(Stack{time, claim}.CenteredAt(anchor::Bottom, {0, -LabelDrop}));
  // The countdown is hung outside the button's bounds, so the spacer keeps 100 units free below,
  // and the column takes the countdown's width of 330 rather than the button's 176.
  return Column{button, Spacer(LabelDrop * 2)}
      .Width(TimeWidth)
      .Gap(0)
      .Name(std::move(name))
      .Do([](Node& node) {
        node.Add<AdventFloatingUI>(FloatingParts(node), false, AdventFloatingUI::LoadMilestones());
      });
}

Element AdventCountdown(std::string name) {
  return Pill({Icon("alarm-clock", IconSize::Small), Countdown(false)}, palette::Tray)
      .Name(std::move(name))
      .Do([](Node& node) {
        // Marked as being in the calendar, and given no milestones because it has no badge to show
        // them.
        node.Add<AdventFloatingUI>(FloatingParts(node), true,
                                   std::vector<AdventFloatingUI::MilestoneCheckpoint>{});
      });
}

Element AdventBanner(std::string name) {
  const Element claim =
      Pill({Icon("wrapped-gift", IconSize::Small)}, palette::Red).Name("goClaim").Hidden();
  const Element content =
      Row{Icon("christmas-tree", IconSize::Large),
          Column{Line("Advent Calendar", style::Heading.On(tone::Green)),
                 Line("", style::Caption.On(tone::Green)).Name("durationDescText"),
                 Line("", style::Body.On(tone::Green)).Name("durationText")}
              .Gap(0)
              .Grow(),
          claim}
          .Gap(space::Small)
          .Fill({space::Medium, 0});
  return ButtonWith("button", tone::Green, {1100, 240}, content)
      .Add<ImageShineEffect>()
      .Name(std::move(name))
      .Do([](Node& node) {
        // The button and the shine effect sit on the banner's own node, the other parts on nodes
        // below it.
        node.Add<AdventBannerUI>(AdventBannerUI::View{
            .goClaim = PartOf(node, "goClaim"),
            .durationText = PartOf(node, "durationText").Get<Text>(),
            .durationDescText = PartOf(node, "durationDescText").Get<Text>(),
            .button = node.Get<Button>(),
            .shineEffect = node.Get<ImageShineEffect>(),
        });
      });
}

}  // namespace ui
}  // namespace peel
