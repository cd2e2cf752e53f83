/*
 * Builds and runs the popup of a collection book, which shows its photos and the one step that
 * fits the player's progress. Show stores the level number first, then fills the photos and picks
 * the buttons from it, and only then animates the window in. The button handlers read that same
 * number later, so one popup serves every collection book and each Show has to set every visible
 * state afresh.
 */
#include "menus/books/popups/collection_set_ui_controller.h"

#include "collections/collection_controller.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/player/user_data.h"
#include "engine/assets/assets.h"
#include "menus/main/level_starter.h"
#include "puzzle/downloads/download_controller.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

using namespace ui;

const LevelMode& Mode = LevelMode::Collection;

constexpr Vec2 PhotoSize{330, 330};
// Each cell is 60 wider and 74 taller than the photo, which leaves space around the picture.
constexpr Vec2 PhotoCell{390, 404};

constexpr Color MissingPhotoTint = Color::Hex(0xE4DFF2);
constexpr float OverlayInSeconds = 0.15f;

}  // namespace

void CollectionSetUIController::AddTo(Node& menu) {
  View view;
  // Builds one slot, index 0 becoming "photo1". Each slot is added to both lists in the same step,
  // so frames[i] and photos[i] belong together, which SetupImages relies on.
  const auto photo = [&view](int index) {
    return PictureFrame(nullptr, PhotoSize)
        .Name("photo" + std::to_string(index + 1))

        .Into(view.frames)
        .Into(view.photos);
  };
  view.popup =
      Popup(menu, "CollectionSetPopup", {.title = "Collection", .closeButton = true},
            Column{
                Line("", style::Title).Name("textTitle").Into(view.textTitle),
                Panel({Grid(2, PhotoCell,
                            Repeat(CollectionController::CollectiblesAmountPerCollection, photo))
                           .Gap(space::Small)}),
                Body("Finish levels to find every photo and open this book!")
                    .Name("textInfo")
                    .Into(view.textInfo),
                PrimaryButton("buttonPlay", "Play")
                    .Add<ImageShineEffect>()
                    .Into(view.buttonPlay)
                    .Into(view.shineEffectPlayButton),
                ColorButton("buttonFindPhotos", "Find photos", tone::Orange,
                            "magnifying-glass-tilted-left")
                    .Size(ButtonSize::Large + Vec2(100, 0))
                    .Add<ImageShineEffect>()
                    .Into(view.buttonFindPhotos)
                    .Into(view.shineEffectFindPhotosButton),
                Row{ColorButton("buttonReplay", "Replay", tone::Green).Into(view.buttonReplay),
                    ColorButton("buttonPreview", "Preview", tone::Sky).Into(view.buttonPreview)},
            });
  // By now the whole tree is built and every reference in the view is filled, which OnWake needs
  // to connect the buttons.
  view.popup->GetNode().Add<CollectionSetUIController>(view);
}

void CollectionSetUIController::OnWake() {
  view.popup->buttonClose->onClick.Connect(this, &CollectionSetUIController::Hide);
  view.buttonPlay->onClick.Connect(this, &CollectionSetUIController::PlayLevel);
  view.buttonReplay->onClick.Connect(this, &CollectionSetUIController::ReplayLevel);
  view.buttonPreview->onClick.Connect(this, &CollectionSetUIController::PreviewLevel);
  view.buttonFindPhotos->onClick.Connect(this, &CollectionSetUIController::FindPhotos);
}

void CollectionSetUIController::Show(const LevelMetadata& metadata) {
  // The exchange sets the flag and returns its old value, so a second call leaves before it can
  // change the level number under the open popup.
  if (std::exchange(isShowing, true)) return;
  levelNumber = metadata.levelNumber;
  view.textTitle->SetText(metadata.title);
  SetupImages();
  SetupActions();

  const PopupFrame& popup = *view.popup;
  // Hide turns input off for the whole popup, so it has to be turned on again at each opening.
  popup.group->SetInteractable(true);
  // The close button stays away until the window has finished scaling in, and then scales in
  // itself.
  popup.buttonClose->SetActive(false);
  popup.overlay->SetActive(true);
  TweenShortcuts::FadeIn(popup.overlay, DimmerOpacity, OverlayInSeconds).Ease(Ease::OutQuint);
  TweenShortcuts::ScaleIn(popup.window, PopInSeconds).OnComplete([this] {
    TweenShortcuts::ScaleIn(view.popup->buttonClose, PopInSeconds);
  });
}

void CollectionSetUIController::SetupImages() const {
  const auto collectibles = CollectionController::Instance()->GetCollectiblesOnLevel(levelNumber);
  // The loop runs over the slots and not over the collectibles, so that slots beyond the end are
  // switched off: with four slots and three collectibles, the frame at index 3 is hidden.
  for (size_t i = 0; i < view.photos.size(); ++i) {
    // The last collection may be short of photos.
    view.frames[i]->SetActive(i < collectibles.size());
    if (i >= collectibles.size()) continue;
    const auto& [sprite, isCollected] = collectibles[i];
    view.photos[i]->SetSprite(Assets::Get().LoadSprite(sprite));
    // Material and tint are set in both cases, because a slot left grey by one book would
    // otherwise stay grey for the next.
    view.photos[i]->SetMaterial(isCollected ? nullptr : Material::Make(Shader::Grayscale));
    view.photos[i]->SetColor(isCollected ? palette::White : MissingPhotoTint);
  }
}

void CollectionSetUIController::SetupActions() const {
  const DownloadController& downloads = *DownloadController::Instance();
  const bool hasAllPhotos = CollectionController::Instance()->IsCompleted(levelNumber);
  // A book opens only with all its photos, its files cached and no download of it running. This is
  // worked out once per Show, so a download that ends while the popup is open doesn't enable the
  // buttons.
  const bool canOpen = hasAllPhotos && downloads.HasBeenCached(Mode, levelNumber) &&
                       !downloads.IsDownloading(Mode, levelNumber);
  for (const auto& button : {view.buttonPlay, view.buttonReplay, view.buttonPreview}) {
    button->SetInteractable(canOpen);
  }

  const bool isFinished = LevelStarter::IsLevelFinished(Mode, levelNumber);
  // Exactly one of three states holds: finished offers replay and preview, unfinished with all
  // photos offers play, and unfinished with photos missing offers the search. Play can therefore
  // be visible yet disabled while the book isn't cached.
  const bool isToPlay = !isFinished && hasAllPhotos;
  const bool isToFind = !isFinished && !hasAllPhotos;
  // Replay and preview share a row, so switching their parent shows or hides both.
  view.buttonReplay->GetNode().Parent()->SetActive(isFinished);
  view.buttonPlay->SetActive(isToPlay);
  view.buttonFindPhotos->SetActive(isToFind);
  view.textInfo->SetActive(isToFind);
  if (isToPlay) view.shineEffectPlayButton->Play();
  if (isToFind) view.shineEffectFindPhotosButton->Play();
}

void CollectionSetUIController::Hide() {
  if (!std::exchange(isShowing, false)) return;
  view.popup->group->SetInteractable(false);
  HideOverlay();
  // The shines run on until the window has shrunk away. Both are stopped, so there is no need to
  // know which one was playing.
  TweenShortcuts::ScaleOutDeactivate(view.popup->window, PopOutSeconds).OnComplete([this] {
    view.shineEffectPlayButton->Stop();
    view.shineEffectFindPhotosButton->Stop();
  });
}

// Touches the dimmer alone; the window and isShowing are changed by Hide.
void CollectionSetUIController::HideOverlay() const {
  TweenShortcuts::FadeOutDeactivate(view.popup->overlay, PopInSeconds).Ease(Ease::InQuint);
}

void CollectionSetUIController::PlayLevel() const {
  LevelStarter::OpenLevel(Mode, levelNumber);
  HideOverlay();
}

void CollectionSetUIController::ReplayLevel() const {
  // The reset has to come before Play, so that the book starts from its reset state.
  UserData::ResetLevel(Mode, levelNumber);
  LevelStarter::Play(Mode, levelNumber);
  HideOverlay();
}

void CollectionSetUIController::PreviewLevel() const {
  LevelStarter::Preview(Mode, levelNumber, false);
  HideOverlay();
}

void CollectionSetUIController::FindPhotos() const {
  const int photoLevel =
      CollectionController::Instance()->GetLockedCollectionPhotoLevel(levelNumber);
  // A number below 1 is no level to start, so the popup simply stays as it is.
  if (photoLevel < 1) return;
  // The player is sent no further than the unlocked count: with 25 unlocked, a photo in book 40
  // starts book 25, while one in book 12 starts book 12.
  LevelStarter::Play(LevelMode::Normal,
                     std::min(AppController::Instance()->LevelsUnlocked(), photoLevel));
}

}  // namespace peel
