/*
 * Drives a book's card through its locked, downloading, ready and complete pictures. Assemble
 * connects the tap and loads the saved progress through SetLevelInfo. Initialize, run once the
 * card's page is selected, picks the look, title and lock and ends in UpdateUI, which redraws the
 * card. From then on Update polls an open card through ShowState, so that a download moves its bar
 * and then opens the book. The two animation flags hold ShowState back while a stamp or an unlock
 * is pending or playing.
 */
#include "menus/books/book_ui.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/kit/kit.h"
#include "core/levels/level.h"
#include "core/player/user_data.h"
#include "core/widgets/tab_controller.h"
#include "engine/assets/assets.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "menus/main/menu_snapshots.h"
#include "online/tournaments/tournament_level_ui_controller.h"
#include "puzzle/downloads/download_controller.h"
#include "shell/app_controller.h"
#include "store/live_ops/balancy_manager.h"

namespace peel {

BookUI::BookUI(BookView view, const LevelMode& mode, const LevelMetadata& metadata)
    : view(view), mode(&mode), metadata(&metadata) {}

bool BookUI::IsDownloading() const {
  return DownloadController::Instance()->IsDownloading(*mode, LevelNumber());
}

bool BookUI::IsCached() const {
  return DownloadController::Instance()->HasBeenCached(*mode, LevelNumber());
}

bool BookUI::CountsWeeklyStickers() const {
  return MenuSnapshots::IsWeeklyLeaderboardEnabledOnStart() && *mode == LevelMode::Normal;
}

int BookUI::MaxStickerCount() const {
  return CountsWeeklyStickers() ? metadata->tournamentStickerCount : metadata->stickerCount;
}

int BookUI::StickerCount() const {
  // Both counts come from what SetLevelInfo last loaded, so stickers placed since then do not show
  // until it runs again.
  return CountsWeeklyStickers() ? stickerCountWeeklyLeaderboard
                                : metadata->CountPlacedStickers(data.placedStickers);
}

bool BookUI::IsComplete() const {
  // A full board also needs a score, except under weekly counting, where the stickers alone
  // decide.
  return StickerCount() >= MaxStickerCount() && (hasScore || CountsWeeklyStickers());
}

bool BookUI::Interactable() const { return view.buttonSelect->Interactable(); }

void BookUI::SetInteractable(bool interactable) {
  // Turning input off gets through in any case; turning it on is ignored while the card is not
  // selectable.
  view.buttonSelect->SetInteractable(interactable && isSelectable);
}

void BookUI::SetIsSelectable(bool selectable) {
  isSelectable = selectable;
  // Applies the new flag to the button's present state. Making a card selectable again does not
  // enable a button that is off: the next ShowState, or RefreshLockedInput for a locked card, does
  // that.
  SetInteractable(Interactable());
}

void BookUI::Assemble() {
  view.buttonSelect->onClick.Connect(this, &BookUI::ButtonSelect_OnClick);
  SetLevelInfo();
}

void BookUI::FollowPage(Ref<TabContent> page) {
  // Without this a card moved to another page would still initialise when the old page is
  // selected. A null page just disconnects, and Update then initialises the card without waiting
  // for a page.
  if (menuPage) menuPage->onSelected.Disconnect(this);
  menuPage = page;
  if (page) page->onSelected.Connect(this, &BookUI::Initialize);
}

void BookUI::SetMenuPage(Ref<TabContent> page) {
  FollowPage(page);
  Initialize();
}

void BookUI::SetLevelInfo() {
  data = UserData::LoadLevel(*mode, LevelNumber());
  hasScore = Level::GetScore(*mode, LevelNumber()) > 0;
  const std::vector<int>& nested = metadata->nestedStickers;
  // Leaves out nested stickers, to be set against `tournamentStickerCount` in MaxStickerCount.
  stickerCountWeeklyLeaderboard = static_cast<int>(
      std::count_if(data.placedStickers.begin(), data.placedStickers.end(), [&](int sticker) {
        return metadata->IsPlacedSticker(sticker) &&
               std::find(nested.begin(), nested.end(), sticker) == nested.end();
      }));
}

void BookUI::Initialize() {
  // The flag goes up before the work, so a later selection of the page, or a call from within the
  // steps below, does nothing until ForceReinitialize lowers it.
  if (std::exchange(isInitialized, true)) return;
  if (MenuSnapshots::IsCatLevelEnabledOnStart() && Shows(LevelMode::Normal, 1)) {
    metadata = mode->LoadMetadata(1, AlternativeLevelVariant);
  }
  // The look comes before the title and UpdateUI, since ShowTitle picks its wording and ShowCover
  // its frame tone from it.
  look = ChooseLook();
  view.SetLook(look);
  ShowTitle(LinearFtueBooksController::GetLinearLevel(*mode, LevelNumber()));
  // A placeholder is locked without asking the rules: its level is 0, and the non-linear rule
  // would find that open with 0 levels unlocked.
  isLocked = IsComingSoon() || DecideIsLocked();
  // Has to precede UpdateUI, whose progress bar reads the partial target set here.
  SetupFTUE();
  if (AppController::IsWeeklyLeaderboardEnabled()) AddButtonLeaderboard();
  UpdateUI();
}

void BookUI::EnsureInitialized() {
  if (!isInitialized) Initialize();
}

void BookUI::ForceReinitialize() {
  // Progress is not loaded again by this, so a caller that expects new stickers must run
  // SetLevelInfo first.
  isInitialized = false;
  Initialize();
}

void BookUI::ForceUnlock() {
  EnsureInitialized();
  isLocked = false;
  UpdateUI();
}

void BookUI::RefreshLock() {
  // During an animation `isLocked` describes the picture being played, not the rule's answer, so
  // it must not be overwritten.
  if (!isInitialized || IsAnimating() || IsComingSoon()) return;
  isLocked = DecideIsLocked();
  UpdateUI();
}

bool BookUI::DecideIsLocked() {
  return MenuSnapshots::IsLinearFTUEEnabledOnStart()
             ? IsLockedByLinearProgression(*mode, LevelNumber())
             : IsLockedByNonLinearProgression(LevelNumber());
}

BookUILooks BookUI::ChooseLook() const {
  return MenuSnapshots::IsLinearFTUEEnabledOnStart() ? MenuSnapshots::BookUILooksOnStart()
                                                     : BookUILooks::Original;
}

ui::Tone BookUI::FrameTone() const {
  if (look == BookUILooks::Original) return ui::tone::White;
  return look == BookUILooks::LinearFTUE ? ui::tone::Orange : ui::tone::Sky;
}

void BookUI::SetupFTUE() {
  const Ref<BalancyManager> liveOps = BalancyManager::Instance();
  if (!liveOps || !liveOps->HasInitialized() || *mode != LevelMode::Normal) return;
  if (UserData::IsLevelFTUECompleted(*mode, LevelNumber())) return;
  ftueLevelCount = PartialTargetOf(AppController::Instance()->FtueCountDict(), LevelNumber());
}

void BookUI::AddButtonLeaderboard() {
  if (buttonLeaderboard || *mode != LevelMode::Normal) return;
  ui::IconButton("buttonLeaderboard", "trophy", ui::tone::Gold)
      .At(ui::anchor::TopLeft)
      .Into(buttonLeaderboard)
      .Build(*view.body);
  buttonLeaderboard->onClick.Connect(this, [this] {
    if (const auto board = TournamentLevelUIController::Instance()) board->Show(*metadata, false);
  });
}

void BookUI::AddTag(std::string text, Color color) const {
  ui::Badge(std::move(text), color)
      .Name("tag")
      .CenteredAt(ui::anchor::Top, {0, -ui::space::Tiny / 2})
      .Build(view.frame->GetNode());
  // The tag was just added as the frame's last child; moving the tint behind it in order keeps the
  // white flash on top of everything in the frame.
  view.imageFrameTint->GetNode().SetAsLastSibling();
}

void BookUI::SetLinearLevelNumber(int position) {
  EnsureInitialized();
  ShowTitle(position);
}

void BookUI::ShowTitle(int64_t position) {
  // Position 7 reads "Level 7" in the linear look, with the title in its own pill, and "7" in the
  // other numbered look. The original look, or a position below 1, shows the book's title instead.
  const bool isNumbered = look != BookUILooks::Original && position >= 1;
  const bool isLinear = isNumbered && look == BookUILooks::LinearFTUE;
  view.textCaption->SetText(!isNumbered ? metadata->title
                            : isLinear  ? fmt::format("Level {}", position)
                                        : std::to_string(position));
  view.textTitle->SetText(metadata->title);
  view.rectTitle->SetActive(isLinear);
}

void BookUI::UpdateUI() {
  view.imageLock->SetActive(isLocked);
  view.footer->SetActive(isLocked);
  // A locked card's bar keeps its old count, which is why PlayUnlockLevel fills the bar itself
  // before revealing it.
  if (!isLocked) SetProgression(StickerCount());
  // While a stamp is pending the cover stays as SetFlagToBeMarkCompleted left it; the animation
  // changes it in mid-flash.
  if (!isAnimatingMarkComplete) ShowCover(IsComplete());
  // A locked book has no board to show yet.
  if (buttonLeaderboard) buttonLeaderboard->GetNode().SetActive(!isLocked);
  RefreshLockedInput();
  if (!IsAnimating()) ShowState();
}

void BookUI::RefreshLockedInput() {
  if (isLocked) SetInteractable(AnswersWhileLocked());
}

void BookUI::ShowCover(bool isFinished) {
  view.thumbnail->SetSprite(
      Assets::Get().LoadSprite(isFinished ? metadata->thumbnailColored : metadata->thumbnailWhite));

  const bool isLinear = look == BookUILooks::LinearFTUE;
  // Only the linear look lets the lock or a finished book change the frame, and the lock wins over
  // finished. The other looks keep FrameTone throughout.
  const ui::Tone tone = isLinear && isLocked     ? ui::tone::Grey
                        : isLinear && isFinished ? ui::tone::White
                                                 : FrameTone();
  view.frame->SetTone(tone);
  const ui::TextStyle lettering =
      tone == ui::tone::White ? ui::style::Body : ui::style::Body.On(tone);
  view.textCaption->SetColor(lettering.color);
  view.textCaption->SetOutlineColor(lettering.outline);
}

void BookUI::SetProgression(int current) {
  const auto [shown, target] = ProgressOf(current, MaxStickerCount(), ftueLevelCount);
  view.panelProgressText->SetText(fmt::format("{}/{}", shown, target));
  // A target of 0 leaves the bar empty instead of dividing by zero; 2 of 5 fills it to 0.4.
  view.panelProgress->SetValue(target > 0 ? static_cast<float>(shown) / static_cast<float>(target)
                                          : 0);
}

void BookUI::Update() {
  // Catches a card whose page was selected before the card began to follow it, as well as one
  // without a page.
  if (!isInitialized && (!menuPage || menuPage->IsSelected())) Initialize();
  // Nothing about a locked card changes until it is told so.
  if (isInitialized && !IsAnimating() && !isLocked) ShowState();
}

void BookUI::ShowState() {
  // A book that is being downloaded counts as not on the device even if it is cached. An open card
  // is therefore either ready or fetching, and a locked one is neither.
  const bool isOnDevice = IsCached() && !IsDownloading();
  const bool isReady = !isLocked && isOnDevice;
  const bool isFetching = !isLocked && !isOnDevice;
  view.imageLockOverlay->SetActive(!isReady);
  view.complete->SetActive(IsComplete() && isOnDevice);
  view.panelProgress->SetActive(isReady && !IsComplete());
  if (!isLocked) SetInteractable(isReady);
  ShowDownloadProgress(isFetching);
  if (isFetching) {
    SetDownloadProgress(DownloadController::Instance()->GetDownloadProgress(*mode, LevelNumber()));
  }
}

void BookUI::SetDownloadProgress(float fraction) {
  fraction = Clamp01(fraction);
  view.sliderDownloadProgress->SetValue(fraction);
  // Truncation holds back 100% until the download is done: 0.999 still prints 99%.
  const int percent = TruncateToInt(fraction * 100);
  // Runs on each poll, so the text is set only when the whole percentage changes. The initial -1
  // makes sure that 0% is written too.
  if (std::exchange(shownDownloadPercent, percent) == percent) return;
  view.textDownloadPercent->SetText(fmt::format("{}%", percent));
}

void BookUI::OnRectChanged() { view.Fit(); }

void BookUI::SetSortingOrder(int order) { Canvas::Lift(GetNode(), order); }
void BookUI::ResetSortingOrder() { Canvas::Lower(GetNode()); }

}  // namespace peel
