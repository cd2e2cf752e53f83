/*
 * Builds the daily card and switches its parts. DailyBoard lays out named nodes, and its Do
 * callback gathers them by name into a View for the component, which starts in the Play state with
 * the download hidden. Action state, reward state and download progress are separate switches, and
 * the caller combines them. The download switches keep a flag, so repeated calls neither restart
 * the animation nor undo anything twice.
 */
#include "events/daily/board_daily_challenge.h"

#include <algorithm>
#include <cmath>

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "engine/tween/tween_graphics.h"
#include "engine/tween/tweens.h"

namespace peel {
namespace {

// Also sets the width of the progress bar and what is left for the text column, so a change here
// moves all three.
constexpr float ThumbnailSide = 380;
constexpr float RewardRowHeight = 110;
constexpr float FadeSeconds = 0.75f;
constexpr float FadeOutAt = 1.25f;

// Looks for the pill's Image on its own node first, then below it. Inactive children count, since
// a group may be switched off when this runs. The pill must hold an Image somewhere, because the
// second result is dereferenced directly.
Image& GroundOf(Node& pill) {
  if (Image* ground = pill.Find<Image>()) return *ground;
  return *pill.FindInChildren<Image>(Search::IncludeInactive);
}

}  // namespace

void BoardDailyChallenge::OnWake() {
  view.buttonBoard->onClick.Connect(this, [this] { onClick.Raise(); });
  view.rectDownload->SetActive(false);
  SetState(State::Play);
}

void BoardDailyChallenge::SetState(State state) {
  const bool isPreview = state == State::Preview;
  // The shine moves to the ground of the pill that is about to be visible, as the other pill is
  // switched off just below.
  view.shineEffect->SetTargetImage(isPreview ? view.imageBgPreview : view.imageBgPlay);
  view.goActionPreview->SetActive(isPreview);
  view.goActionPlay->SetActive(!isPreview);
  // Preview leaves these three alone, since their parent pill is hidden. The next Play or
  // PlayWithRv sets all of them again, so nothing stale can show.
  if (!isPreview) {
    const bool withVideo = state == State::PlayWithRv;
    view.goActionPlayLabel->SetActive(!withVideo);
    view.goActionPlayLabelRv->SetActive(withVideo);
    view.goActionPlayIconRv->SetActive(withVideo);
  }
  // Comes last, when the target is chosen and its pill is active.
  view.shineEffect->Play();
}

void BoardDailyChallenge::SetTitle(const std::string& text) { view.textTitle->SetText(text); }

void BoardDailyChallenge::SetThumbnail(SpritePtr sprite) {
  view.imageThumbnail->SetSprite(std::move(sprite));
}

void BoardDailyChallenge::SetRewardAmount(int amount) {
  view.textRewardAmount->SetText("x" + std::to_string(amount));
}

void BoardDailyChallenge::SetRewardIcon(SpritePtr sprite) {
  view.iconReward->SetSprite(std::move(sprite));
}

// Exactly one of the two is visible afterwards. This brings back what HideRewardInfo hid, so a
// caller that wants both hidden calls HideRewardInfo second.
void BoardDailyChallenge::SetCompleted(bool completed) {
  view.goRewardInfo->SetActive(!completed);
  view.goRewardCollected->SetActive(completed);
}

void BoardDailyChallenge::HideRewardInfo() {
  view.goRewardInfo->SetActive(false);
  view.goRewardCollected->SetActive(false);
}

// The card can't be tapped while the progress shows, and the action pills make way for it because
// both lie over the picture.
void BoardDailyChallenge::ShowDownloadProgress() {
  if (isShowingDownladProgress) return;
  isShowingDownladProgress = true;
  view.buttonBoard->SetInteractable(false);
  view.rectDownload->SetActive(true);
  view.goAction->SetActive(false);
  PlayPreparingDownloadAnimation();
}

void BoardDailyChallenge::HideDownloadProgress() {
  // Does nothing unless ShowDownloadProgress ran before, so it can be called on each selection,
  // whether or not a download was showing.
  if (!isShowingDownladProgress) return;
  isShowingDownladProgress = false;
  StopPreparingDownloadAnimation();
  view.rectDownload->SetActive(false);
  view.goAction->SetActive(true);
  view.buttonBoard->SetInteractable(true);
}

void BoardDailyChallenge::SetDownloadProgress(float fraction) {
  const float clamped = std::clamp(fraction, 0.0f, 1.0f);
  view.sliderDownloadProgress->SetValue(clamped);
  // The cast drops the fraction: 0.999 reads 99%, and 100% appears only when the value reaches 1.
  view.textDownloadPercent->SetText(std::to_string(static_cast<int>(clamped * 100)) + "%");
}

void BoardDailyChallenge::SetShowOverlay(bool show) { view.goOverlay->SetActive(show); }

void BoardDailyChallenge::PlayPreparingDownloadAnimation() {
  // An earlier loop must end first, or two sequences would drive the same alpha.
  sequencePreparingDownload.Kill();
  Text& text = *view.textDownloadPreparing;
  text.SetAlpha(0);
  // One loop fades in from 0 to 0.75 s, holds until 1.25 s, fades out until 2 s and rests for
  // another 0.75 s, 2.75 s in all. It repeats until it is killed, and unscaled time keeps it going
  // when the game's time is slowed or stopped.
  sequencePreparingDownload =
      MakeSequence(this)
          .Insert(0, TweenFade(text, 1, FadeSeconds).From(0).Ease(Ease::InQuint))
          .Insert(FadeOutAt, TweenFade(text, 0, FadeSeconds).Ease(Ease::OutQuint))
          .AppendInterval(FadeSeconds)
          .Loops(-1)
          .Unscaled();
}

// The text keeps the alpha it had at that moment; the next start sets it back to 0.
void BoardDailyChallenge::StopPreparingDownloadAnimation() { sequencePreparingDownload.Kill(); }

// The names given to the nodes here are the keys of the lookups in the Do callback, so a name has
// to change in both places.
ui::Element DailyBoard(float width, ui::Element action) {
  using namespace ui;
  // Holds the parts of both play states at once; SetState shows either the plain label or the
  // video icon with its own label.
  const Element playGroup =
      Pill({Symbol("video", IconSize::Small * 0.6f).Name("goActionPlayIconRv"),
            Line("Play", style::Body.On(tone::Green)).Name("goActionPlayLabel"),
            Line("Play", style::Body.On(tone::Green)).Name("goActionPlayLabelRv")},
           palette::Green)
          .Name("goActionPlay");
  const Element previewGroup =
      Pill({Symbol("check", IconSize::Small * 0.6f), Line("Completed", style::Body.On(tone::Sky))},
           palette::Sky)
          .Name("goActionPreview");
  const Element download =
      Column{Line("Preparing...", style::Body.On(tone::Ink)).Name("textDownloadPreparing"),
             ProgressBar("sliderDownloadProgress").Width(ThumbnailSide - 2 * space::Medium),
             Line("0%", style::Caption.On(tone::Ink)).Name("textDownloadPercent")}
          .Gap(space::Tiny)
          .Name("rectDownload")
          .At(anchor::Center);
  // Everything here shares the picture's square, which is why the progress and the action are
  // never shown together.
  const Element picture =
      Stack{
          Picture(nullptr, Vec2(ThumbnailSide)).Name("imageThumbnail"),
          Shape(palette::Ink.WithAlpha(0.55f)).Fill().Name("goOverlay").Hidden(),
          download,
          Stack{playGroup, previewGroup}.Name("goAction").At(anchor::Bottom, {0, space::Small}),
      }
          .Size(Vec2(ThumbnailSide));
  // The reward and its collected mark share one stack of fixed height, so swapping them, or hiding
  // both, does not move the action below.
  const Element reward = Pill({Picture(nullptr, Vec2(IconSize::Small)).Name("iconReward"),
                               LightLabel("", style::Body).Name("textRewardAmount")})
                             .Name("goRewardInfo");
  const Element collected =
      Row{Symbol("check", IconSize::Small, palette::Green), Line("Collected", style::Body)}
          .Name("goRewardCollected")
          .Hidden();
  // The title's width is what the picture and three medium spaces leave of the card, one of those
  // spaces being the gap in the row.
  const Element details =
      Column{
          Label("", style::Body).Name("textTitle").Width(width - ThumbnailSide - 3 * space::Medium),
          Stack{reward, collected}.Height(RewardRowHeight),
          std::move(action),
      }
          .Gap(space::Small);
  return Tappable("buttonBoard", Card({Row{picture, details}.Gap(space::Medium)}))
      .Width(width)
      .Name("boardDaily")
      .Do([](Node& node) {
        const auto part = [&node](std::string_view name) -> Node& { return PartOf(node, name); };
        // Each field is filled before the component is added, because OnWake and SetState use the
        // references without checking them.
        BoardDailyChallenge::View view{
            .goRewardInfo = part("goRewardInfo"),
            .goRewardCollected = part("goRewardCollected"),
            .goOverlay = part("goOverlay"),
            .goAction = part("goAction"),
            .goActionPlay = part("goActionPlay"),
            .goActionPreview = part("goActionPreview"),
            .goActionPlayIconRv = part("goActionPlayIconRv"),
            .goActionPlayLabel = part("goActionPlayLabel"),
            .goActionPlayLabelRv = part("goActionPlayLabelRv"),
            .rectDownload = part("rectDownload"),
            .imageThumbnail = part("imageThumbnail").Get<Image>(),
            .imageBgPlay = GroundOf(part("goActionPlay")),
            .imageBgPreview = GroundOf(part("goActionPreview")),
            .iconReward = part("iconReward").Get<Image>(),
            .textTitle = part("textTitle").Get<Text>(),
            .textRewardAmount = part("textRewardAmount").Get<Text>(),
            .textDownloadPreparing = part("textDownloadPreparing").Get<Text>(),
            .textDownloadPercent = part("textDownloadPercent").Get<Text>(),
            .sliderDownloadProgress = part("sliderDownloadProgress").Get<Slider>(),
            .buttonBoard = node.Get<Button>(),
            .shineEffect = node.Add<ImageShineEffect>(),
        };
        node.Add<BoardDailyChallenge>(view);
      });
}

}  // namespace peel
