/*
 * Runs the shared reward popup from opening to close: it builds the prize cells, claims the
 * rewards, offers a collect button or a multiplier, and reports the close. Show moves the state
 * from Hidden to Shown, Hide moves it to Hiding, and FinishHiding returns it to Hidden once the
 * content has shrunk. Cells, timer and button listeners are reset between shows, so the methods
 * that open the popup or build cells first complete a close still in progress. The multiplier path
 * leaves through the claim object and returns at OnCompleteShowRewardedAd, which claims the
 * remaining shares and closes after a short wait.
 */
#include "economy/popup/reward_popup_controller.h"

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "economy/gem_icon.h"
#include "economy/popup/popup_prize_ui.h"
#include "economy/popup/reward_popup_multiply_claim.h"
#include "economy/reward_so_extensions.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/text.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"
#include "store/live_ops/balancy_manager.h"

namespace peel {
namespace {

using ui::PopInSeconds;

constexpr float MoneyFontSize = 75;
constexpr Vec2 MoneyTextShift{0, -50};
// Caps the growth of a cell, so that a lone prize doesn't fill the whole room.
constexpr float LargestCellScale = 1.6f;
constexpr float SecondsToAdmireMultiple = 1.5f;
constexpr int KeysItemId = 511;
constexpr int HourlyNoAdsItemId = 2146;

// Four to six prizes go in two columns, and other counts in three. Five prizes thus make three
// rows of two, two and one, while seven make rows of three, three and one.
int ColumnsFor(size_t count) { return count >= 4 && count <= 6 ? 2 : 3; }

// Keys are tested before the lookup, so their gem picture doesn't depend on a live-ops record. An
// item without a record gives null, which the caller has to handle.
SpritePtr PictureOfItem(int itemId) {
  if (itemId == KeysItemId && UserData::IsLinearFtueEnabled()) return GemIcon();
  const auto* record = BalancyManager::Instance()->GetRewardUnnyById(itemId);
  return record ? record->rewardSprite : nullptr;
}

}  // namespace

// The buttons' position is read here, before Arrange can move them, since later shows return to
// it. The no-thanks listener is connected once and stays, as PutButtonsAway disconnects only the
// other two buttons.
void RewardPopupController::OnWake() {
  buttonsParentInitPos = view.rectButtonsParent->AnchoredPosition();
  view.noThanksButton->onClick.Connect(this, &RewardPopupController::Hide);
  PutButtonsAway();
}

void RewardPopupController::Show(const RewardPopupOptions& options,
                                 IRewardPopupMultiplyClaim* multiplyClaim) {
  // This may run callbacks that open the popup again, so the state is tested only afterwards.
  FinishPendingHide();
  // A request that takes the popup over leaves the one it replaces to hear of the close: that
  // caller may hold the level's pause, or wait for the close to go on.
  if (state == State::Shown && OnHideComplete) {
    replacedOnHideComplete.push_back(std::exchange(OnHideComplete, {}));
  }
  state = State::Shown;
  Arrange(options);
  rewardMultiplier = options.multiplier;
  OnHide = options.OnHide;
  OnHideComplete = options.OnHideComplete;
  if (options.autoInitializePrize) {
    InitializePrizeItems(options.rewards, options.isAutoClaim, options.OnClaim,
                         options.isForceHideAmount, options.rewardScale);
  }
  // By now the cells are in place and any automatic claim has been committed, so the callback can
  // adjust what is about to appear.
  options.OnBeforeShow();
  TweenShortcuts::ScaleIn(view.content, PopInSeconds);

  // A show that takes over an open popup may find the other layout's buttons, listeners or timer
  // still at work. They are cleared before either layout is set up.
  PutButtonsAway();
  if (multiplyClaim && rewardMultiplier > 0) {
    ShowMultiplierLayout(options, *multiplyClaim);
  } else {
    ShowCollectLayout(options.closeButtonText);
  }
}

// The same nodes serve each show, so every setting is written again, even at its default;
// otherwise the last caller's offsets or text would carry over.
void RewardPopupController::Arrange(const RewardPopupOptions& options) {
  view.overlayUI->SetActive(options.withOverlay);
  view.content->SetOffsets(options.contentOffset, options.contentOffset);
  view.rectRibbon->SetScale(options.ribbonScale);
  view.rectRibbon->SetActive(UserData::IsLinearFtueEnabled());
  view.rewardListParent->SetAnchoredPosition(options.rewardParentAnchoredPosition);
  view.rectButtonsParent->SetAnchoredPosition(
      options.buttonParentPos == Vec2(0) ? buttonsParentInitPos : options.buttonParentPos);
  view.textDetail->SetActive(options.isShowTextDetail);
  view.textDetail->SetText(options.textDetail);
}

void RewardPopupController::InitializePrizeItems(const RewardList& newRewards, bool autoClaim,
                                                 Callback<> onClaim, bool forceHideAmount,
                                                 Vec2 rewardScale) {
  // FinishHiding clears the cells. A close still in progress has to end before new ones are built,
  // or the Show that follows would end it and wipe them.
  FinishPendingHide();
  rewards = newRewards;
  cells.Clear();
  // Only the first reward is examined. If it is a bundle, its children decide the columns, and
  // money inside it keeps the cell's own text size.
  const auto* bundle = rewards.empty() || !rewards[0] ? nullptr : rewards[0]->As<RewardBundleSO>();
  RewardSOExtensions::ForEach(newRewards, [&](const RewardSO& reward, int) {
    PopupPrizeUI& cell = cells.Add(view.gridLayoutRewardList->GetNode());
    cell.Show(
        reward,
        {.forceHideAmount = forceHideAmount, .withScaleInAnim = true, .targetScale = rewardScale});
    if (reward.As<RewardMoneySO>() && !bundle) {
      cell.UpdateQuantityTextSizeAndPosition(MoneyFontSize, MoneyTextShift);
    }
  });
  LayOutCells(ColumnsFor(bundle ? bundle->rewards.size() : rewards.size()), rewardScale);
  if (!autoClaim) return;
  // The prizes and the caller's mark of them are saved together.
  Grant("the prizes of a popup")
      .Give([&] {
        RewardSOExtensions::ForEach(newRewards,
                                    [](const RewardSO& reward, int) { reward.Claim(); });
        onClaim();
      })
      .Commit();
}

void RewardPopupController::ShowWithoutMultiplier(const std::vector<ItemWithAmount>& items,
                                                  Callback<> onBeforeShow,
                                                  Callback<bool> onHideComplete,
                                                  Callback<> onHide) {
  // As in InitializePrizeItems, the old close must end first, because Show is told not to build
  // the cells again.
  FinishPendingHide();
  view.okButton->onClick.DisconnectAll();
  cells.Clear();
  for (const ItemWithAmount& item : items) {
    const SpritePtr picture = PictureOfItem(item.itemId);
    // A missing picture gets a zero size, so a null sprite is not asked for its dimensions.
    cells.Add(view.gridLayoutRewardList->GetNode())
        .Show(picture, picture ? picture->PixelSize() : Vec2(0), item.count,
              {.isHourlyRemoveAds = item.itemId == HourlyNoAdsItemId});
  }
  LayOutCells(ColumnsFor(items.size()), Vec2(1));

  RewardPopupOptions options({});
  options.autoInitializePrize = false;
  options.OnBeforeShow = std::move(onBeforeShow);
  options.OnHide = std::move(onHide);
  options.OnHideComplete = std::move(onHideComplete);
  Show(options);
}

/// The fewer the prizes, the larger their cells.
void RewardPopupController::LayOutCells(int columns, Vec2 rewardScale) {
  GridLayout& grid = *view.gridLayoutRewardList;
  grid.SetConstraint(GridConstraint::FixedColumns, columns);
  // Counting at least one cell keeps both line counts above zero, as they are divisors below.
  const int count = std::max(static_cast<int>(cells.Count()), 1);
  // Holds the columns and rows in use, with rows rounded up: five cells in two columns give 2 and
  // (5 + 1) / 2 = 3. Two cells in three columns give 2 and 1, so no width is kept for the empty
  // column.
  const Vec2 lines(std::min(count, columns), (count + columns - 1) / columns);
  const Vec2 room = (RewardPopupPrizeRoom - grid.Spacing() * (lines - 1.0f)) / lines;
  // A reward scale above one makes the cell smaller, so the enlarged prize still fits its share of
  // the room. A scale below one counts as one and doesn't enlarge the cell.
  const Vec2 fit = room / (PopupPrizeSize * Max(rewardScale, Vec2(1)));
  // The tighter of the two directions sets one scale for both, which keeps the cell's proportions.
  grid.SetCellSize(PopupPrizeSize * std::min({fit.x, fit.y, LargestCellScale}));
}

void RewardPopupController::ShowCollectLayout(const std::string& label) {
  view.okImageShineEffect->Play();
  view.okText->SetText(label);
  view.okButton->onClick.Connect(this, &RewardPopupController::Hide);
  PopIn(view.okButton);
}

void RewardPopupController::ShowMultiplierLayout(const RewardPopupOptions& options,
                                                 IRewardPopupMultiplyClaim& claim) {
  placement = options.placement;
  if (rewardMultiplier == 3) view.claimButtonText->SetText("TRIPLE 3X");
  if (rewardMultiplier == 2) view.claimButtonText->SetText("DOUBLE 2X");
  view.noThanksText->SetText(options.closeButtonText);
  view.doubleClaimImageShineEffect->Play();
  // The reference cast throws std::bad_cast if the claim object is not a Component.
  view.doubleClaimButton->onClick.Connect(&dynamic_cast<Component&>(claim),
                                          [&claim] { claim.ButtonMultiplier_OnClick(); });
  PopIn(view.doubleClaimButton);
  delay = DelayedCall(this, AppController::Instance()->NoThanksDelay(), [this] {
            view.noThanksButton->SetInteractable(true);
            TweenShortcuts::ScaleIn(view.noThanksButton, PopInSeconds);
          }).Unscaled(false);
}

// The button accepts presses only once it has grown. PutButtonsAway kills this tween, so that its
// completion can't enable a button that was put away meanwhile.
void RewardPopupController::PopIn(Ref<Button> button) {
  button->SetActive(true);
  TweenShortcuts::ScaleIn(button, PopInSeconds).OnComplete([button] {
    button->SetInteractable(true);
  });
}

void RewardPopupController::PutButtonsAway() {
  delay.Kill();
  // Removes only this controller's listener. Those that others added through ButtonCollect last
  // until FinishHiding.
  view.okButton->onClick.Disconnect(this);
  view.doubleClaimButton->onClick.DisconnectAll();
  view.okImageShineEffect->Stop();
  view.doubleClaimImageShineEffect->Stop();
  for (const Ref<Button>& button : {view.okButton, view.doubleClaimButton, view.noThanksButton}) {
    KillTweens(button);
    button->SetInteractable(false);
    button->SetActive(false);
  }
}

void RewardPopupController::OnCompleteShowRewardedAd() {
  // The flag is set on the first call, so a repeated report doesn't pay the multiple twice.
  // FinishHiding clears it for the next show.
  if (std::exchange(isClaimWithMultiplier, true)) return;
  delay.Kill();
  // The no-thanks button may still be waiting to appear or be partly grown. It is put at full size
  // so that both buttons shrink together.
  view.noThanksButton->SetActive(true);
  view.noThanksButton->GetNode().SetScale(1);
  for (const Ref<Button>& button : {view.doubleClaimButton, view.noThanksButton}) {
    button->SetInteractable(false);
    TweenShortcuts::ScaleOutDeactivate(button, PopInSeconds);
  }
  RewardSOExtensions::ForEach(rewards, [this](const RewardSO& reward, int index) {
    // The cell shows the whole multiple, while the loop claims one share fewer, as the first
    // belongs to the opening. For 100 coins at 3, the cell reads 300 and two more claims of 100
    // follow.
    const RewardPtr total = RewardSO::Multiply(reward, rewardMultiplier);
    // The cells may have been built separately from the rewards, so a reward without a cell is
    // still claimed but updates nothing.
    if (std::cmp_less(index, cells.Count()))
      cells[static_cast<size_t>(index)].UpdateQuantity(*total);
    for (int claims = 1; claims < rewardMultiplier; ++claims) reward.Claim();
  });
  delay = DelayedCall(this, SecondsToAdmireMultiple, [this] { Hide(); }).Unscaled(false);
}

void RewardPopupController::Hide() {
  // A second press, or the timed close after a manual one, ends here, so OnHide runs once for each
  // close.
  if (state != State::Shown) return;
  state = State::Hiding;
  delay.Kill();
  view.doubleClaimButton->SetInteractable(false);
  TweenShortcuts::ScaleOut(view.okButton, PopInSeconds);
  TweenShortcuts::ScaleOut(view.content, PopInSeconds).OnComplete([this] { FinishHiding(); });
  OnHide();
}

/// A popup that is opened as it closes still tells its last caller that it has hidden.
void RewardPopupController::FinishPendingHide() {
  if (state != State::Hiding) return;
  // Without this, the shrinking tween could complete later and run FinishHiding on the popup that
  // has just opened.
  KillTweens(view.content);
  FinishHiding();
}

void RewardPopupController::FinishHiding() {
  state = State::Hidden;
  view.content->SetActive(false);
  view.overlayUI->SetActive(false);
  view.okButton->onClick.DisconnectAll();
  PutButtonsAway();
  cells.Clear();
  placement.clear();
  rewardMultiplier = 0;
  // Last, and each taken first, since a callback may open the popup again.
  const std::vector<Callback<bool>> replaced = std::exchange(replacedOnHideComplete, {});
  const Callback<bool> latest = std::exchange(OnHideComplete, {});
  const bool wasMultiplied = std::exchange(isClaimWithMultiplier, false);
  // Requests that were taken over hear false even if the video was paid, because the multiple
  // belonged to the latest show.
  for (const Callback<bool>& each : replaced) each(false);
  latest(wasMultiplied);
}

void RewardPopupController::SetCanvasSortOrder(int order) { view.canvas->SetSortingOrder(order); }

// The adapters sit on the canvas node beside the controller as components, which is what the
// multiplier layout needs of a claim object.
void AddRewardPopup(Node& root) {
  const RewardPopupView view = BuildRewardPopupView(root, RewardPopupController::SortingOrder);
  Node& node = view.canvas->GetNode();
  node.Add<RewardPopupController>(view);
  node.Add<ResultRewardPopupController>();
  node.Add<SecretGiftRewardPopupController>();
  node.Add<PowerupRewardPopupController>();
  node.Add<BlimpRewardPopupController>();
}

}  // namespace peel
