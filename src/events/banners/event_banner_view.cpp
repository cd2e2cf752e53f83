#include "events/banners/event_banner_view.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/levels/level_metadata.h"
#include "engine/assets/assets.h"
#include "events/banners/banner_progress.h"

namespace peel {
namespace {

using namespace ui;

constexpr Vec2 CoverSize{200, 250};
constexpr float BarHeight = 56;
constexpr float DotSize = 30;
constexpr float GiftSize = 104;
constexpr float AmountHeight = 64;
constexpr Vec2 PlaySize{300, 144};
constexpr Color OverlayColor = palette::Night.WithAlpha(0.82f);

constexpr float DotCentre = 0.4f;
/// The most of the room between two milestones that a dot takes.
constexpr float DotShare = 0.5f;

/// Shrinks the dots to the room between them, so that on a short bar they stay apart.
class CheckpointDots : public Component {
 public:
  CheckpointDots(std::vector<Ref<Node>> dots, float step) : dots(std::move(dots)), step(step) {}

 private:
  void OnRectChanged() override {
    const float size = std::min(DotSize, GetNode().Size().x * step * DotShare);
    for (const Ref<Node>& dot : dots) {
      dot->SetSize(Vec2(size));
      dot->Child(0).SetSize(Vec2(size * DotCentre));
    }
  }

  std::vector<Ref<Node>> dots;
  float step;
};

/// A dot on the bar for each milestone, and the gift box for the last.
Element Checkpoint(int index, bool isLast) {
  const Element mark = isLast ? Icon("wrapped-gift", GiftSize)
                              : Shape(palette::White, radius::Pill)
                                    .Size(Vec2(DotSize))
                                    .With(Shape(palette::Ink, radius::Pill)
                                              .Size(Vec2(DotSize * DotCentre))
                                              .CenteredAt(anchor::Center));
  return mark.Name(fmt::format("checkPoint{}", index + 1)).CenteredAt(anchor::Center);
}

/// The bar with a gift at each milestone, and under the last the count of stickers placed.
Element Progress(EventBannerUI::View& view, const LevelMetadata& book, int checkpointCount) {
  Elements marks{
      Rays(GiftSize * 2)
          .Name("particleRayParent")
          .CenteredAt(anchor::Center)
          .Into(view.particleRayParent),
  };
  for (int i = 0; i < checkpointCount; ++i) {
    marks.push_back(Checkpoint(i, i == checkpointCount - 1).Into(view.checkPointUIs));
  }
  marks.push_back(Pill({Line("0/0", style::Caption.Colored(palette::White))
                            .Name("progressAmountText")
                            .Into(view.progressAmountText)})
                      .Name("rectBoardProgressAmount")
                      .Height(AmountHeight)
                      .CenteredAt(anchor::Bottom, {0, -AmountHeight})
                      .Into(view.rectBoardProgressAmount));
  // The gifts and the count belong to the bar, which hides while the book downloads.
  return ProgressBar("progressBarUI", 0, tone::Orange)
      .Height(BarHeight)
      .Stretch()
      .With(std::move(marks))
      .Do([&view, step = CheckpointFraction(0, checkpointCount, book.stickerCount)](Node& bar) {
        std::vector<Ref<Node>> dots(view.checkPointUIs.begin(), view.checkPointUIs.end() - 1);
        bar.Add<CheckpointDots>(std::move(dots), step);
      })
      .Into(view.progressBarUI);
}

Element Timer(EventBannerUI::View& view) {
  return Pill({Icon("stopwatch", IconSize::Small * 0.7f),
               Line("", style::Caption.Colored(palette::White))
                   .Name("durationText")
                   .Into(view.durationText)})
      .Name("rectBoardTimer")
      .Into(view.rectBoardTimer);
}

Element PlayButtons(EventBannerUI::View& view) {
  return Stack{
      PrimaryButton("rectButtonPlay", "Play")
          .Size(PlaySize)
          .Add<ImageShineEffect>()
          .Into(view.rectButtonPlay)
          .Into(view.buttonPlayShineEffect),
      ColorButton("rectButtonPreview", "Preview", tone::Sky)
          .Size(PlaySize)
          .Add<ImageShineEffect>()
          .Hidden()
          .Into(view.rectButtonPreview)
          .Into(view.buttonPreviewShineEffect),
  }
      .Size(PlaySize);
}

Element DownloadPanel(EventBannerUI::View& view, const LevelMetadata& book) {
  return Stack{
      Shape(OverlayColor).Name("rectOverlay").Fill().Hidden().Into(view.rectOverlay),
      Column{
          LightLabel(book.title, style::Heading).Name("logoEvent").Hidden().Into(view.logoEvent),
          Column{
              Line("Preparing...", style::Body.Colored(palette::White))
                  .Name("textDownloadPreparing")
                  .Into(view.textDownloadPreparing),
              ProgressBar("sliderDownloadProgress", 0, tone::Sky)
                  .Size(600, BarHeight)
                  .Into(view.sliderDownloadProgress)
                  .Part("label", view.textDownloadPercent),
          }
              .Name("rectDownload")
              .Gap(space::Tiny)
              .Hidden()
              .Into(view.rectDownload),
      }
          .Gap(space::Small)
          .Fill(),
  }
      .Fill();
}

}  // namespace

EventBannerUI::View BuildEventBannerView(Node& banner, const LevelMetadata& book,
                                         int checkpointCount) {
  EventBannerUI::View view;
  const Element details =
      Column{
          Line(book.title, style::Heading).Name("textTitle").AlignLeft().Stretch(),
          Progress(view, book, checkpointCount),
          Spacer(AmountHeight),
      }
          .Gap(space::Medium)
          .Padding({0, 0, GiftSize / 2, 0})
          .Grow();
  const Element actions = Column{Timer(view), PlayButtons(view)}.Gap(space::Small);
  const Element face =
      Card({Row{PictureFrame(Assets::Get().LoadSprite(book.thumbnailColored), CoverSize)
                    .Name("imageCover"),
                details, actions}
                .Gap(space::Medium)
                .Stretch()
                .Grow()},
           tone::Gold)
          .Fill();
  Stack{Tappable("button", Stack{face, DownloadPanel(view, book)}.Grow().Stretch())
            .Fill({space::Medium, space::Tiny})
            .Into(view.button)}
      .Fill()
      .Build(banner);
  return view;
}

}  // namespace peel
