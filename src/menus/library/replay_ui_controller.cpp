/*
 * Builds and runs the popup for one finished book. Show stores the book's mode, number and
 * metadata along with optional replacement actions, and the button handlers work from that stored
 * state, so they rely on a Show that found its book. Without a replacement, replay resets the
 * level and plays it, preview opens it, and download goes through EarnPictureDownload before it
 * previews and saves.
 */
#include "menus/library/replay_ui_controller.h"

#include "core/kit/kit.h"
#include "core/player/user_data.h"
#include "engine/assets/assets.h"
#include "engine/tween/tweens.h"
#include "menus/library/library_cards.h"
#include "menus/main/level_starter.h"
#include "online/tournaments/tournament_level_ui_controller.h"
#include "shell/app_controller.h"

namespace peel {

using namespace ui;

namespace {

constexpr Vec2 ThumbnailSize{576, 720};
constexpr float ThumbnailTilt = 2;
constexpr float OpenSeconds = 0.15f;
constexpr float OpenOvershoot = 0.2f;

}  // namespace

// The picture and title start empty and are filled by Show. The controller shares the popup's
// node, so Show and Hide switch only the overlay and the window and leave that node alone.
void ReplayUIController::AddTo(Node& menu) {
  View view;
  view.popup = Popup(
      menu, "ReplayPopup", {.title = "Completed", .closeButton = true},
      Column{
          PictureFrame(nullptr, ThumbnailSize, {}, tone::Gold)
              .Into(view.iconThumbnail)
              .Rotate(ThumbnailTilt)
              .With(DoneBadge())
              .With(Icon("sparkles", IconSize::Large).CenteredAt(anchor::BottomLeft, {0, 90})),
          Line("", style::Title).Name("textLevel").Into(view.textLevel),
          PrimaryButton("buttonReplay", "Replay").Into(view.buttonReplay),
          Row{ColorButton("buttonPreview", "View", tone::Plum, "eyes").Into(view.buttonPreview),
              VideoButton("buttonDownload", "Save")
                  .Size(ButtonSize::Medium)
                  .Into(view.buttonDownload)},
          ColorButton("buttonTournament", "Tournament", tone::Gold, "trophy")
              .Width(ButtonSize::Large.x)
              .Into(view.buttonTournament),
      });
  view.popup->GetNode().Add<ReplayUIController>(view);
}

void ReplayUIController::OnWake() {
  view.buttonReplay->onClick.Connect(this, &ReplayUIController::ButtonReplay_OnClick);
  view.buttonPreview->onClick.Connect(this, &ReplayUIController::ButtonPreview_OnClick);
  view.buttonDownload->onClick.Connect(this, &ReplayUIController::ButtonDownload_OnClick);
  view.buttonTournament->onClick.Connect(this, &ReplayUIController::ButtonTournament_OnClick);
  view.popup->buttonClose->onClick.Connect(this, &ReplayUIController::ButtonClose_OnClick);
}

// If the mode has no metadata for the number, nothing opens and the given callbacks are dropped.
// Only the address of `mode` is kept, so it must outlive the popup; a temporary would leave the
// handlers with a dangling pointer.
void ReplayUIController::Show(const LevelMode& mode, int levelNumber, Callback<> onReplay,
                              Callback<> onPreview, Callback<> onDownload) {
  levelMetadata = mode.LoadMetadata(levelNumber);
  if (!levelMetadata) return;
  levelMode = &mode;
  level = levelNumber;
  // Assigned even when empty, so that a replacement from an earlier Show cannot act on this book.
  onClickReplay = std::move(onReplay);
  onClickPreview = std::move(onPreview);
  onClickDownload = std::move(onDownload);

  view.buttonTournament->SetActive(AppController::IsWeeklyLeaderboardEnabled() &&
                                   mode == LevelMode::Normal);
  view.textLevel->SetText(levelMetadata->title);
  view.iconThumbnail->SetSprite(Assets::Get().LoadSprite(levelMetadata->thumbnailColored));
  view.iconThumbnail->SetPreserveAspect(true);

  view.popup->overlay->SetActive(true);
  view.popup->window->SetActive(true);
  // After a quick close and reopen the earlier tween may still be running, and two tweens would
  // fight over the same scale. The new one starts from 0, passes a little beyond 1 and settles
  // there; being unscaled, it also runs while game time is stopped.
  KillTweens(view.popup->window);
  TweenScale(view.popup->window, 1.0f, OpenSeconds)
      .From(0.0f)
      .Ease(Ease::OutBack, OpenOvershoot)
      .Unscaled();
}

// The stored book and callbacks stay as they are until the next Show.
void ReplayUIController::Hide() {
  view.popup->overlay->SetActive(false);
  view.popup->window->SetActive(false);
}

// CallOnce uses up the replacement, so a second press without a new Show takes the ordinary path.
// There the reset has to come before Play, or the finished board would be opened again.
void ReplayUIController::ButtonReplay_OnClick() {
  if (onClickReplay) return onClickReplay.CallOnce();
  UserData::ResetLevel(*levelMode, level);
  LevelStarter::Play(*levelMode, level);
}

void ReplayUIController::ButtonPreview_OnClick() {
  if (onClickPreview) return onClickPreview.CallOnce();
  LevelStarter::Preview(*levelMode, level, /*shouldDownloadImageOnInit=*/false);
}

void ReplayUIController::ButtonDownload_OnClick() {
  if (onClickDownload) return onClickDownload();
  // Mode and number are copied rather than read through `this`, so the picture that is saved is
  // the one that was asked for, even if Show has since moved on to another book.
  const auto previewAndSave = [mode = levelMode, number = level] {
    LevelStarter::Preview(*mode, number, /*shouldDownloadImageOnInit=*/true);
  };
  EarnPictureDownload(this, {this, previewAndSave});
}

void ReplayUIController::ButtonTournament_OnClick() {
  if (const auto board = TournamentLevelUIController::Instance()) board->Show(*levelMetadata, true);
}

// The tournament board is opened from this popup, so it is closed along with it. The scene may
// have no board, hence the null test.
void ReplayUIController::ButtonClose_OnClick() {
  const auto board = TournamentLevelUIController::Instance();
  if (board && board->IsOpened()) board->Hide();
  Hide();
}

}  // namespace peel
