/*
 * Lays out the classic result screen and the sticker cells that are added to it later.
 * BuildResultView stacks the sections in one column and fills a ResultView; nearly everything
 * starts hidden, and the controller reveals it step by step. Several sections wrap a moving or
 * hidden part in a box of fixed size, so a tween can work inside the box without the column's
 * help. Sticker cells work in two steps: AddTo creates one with its photo hidden, and Reveal shows
 * it when its turn comes.
 */
#include "level_ui/results/result_view.h"

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/kit/parts/chunk.h"
#include "core/util/math_utils.h"
#include "economy/rows/reward_group_ui.h"
#include "level_ui/results/result_confetti.h"
#include "level_ui/results/tilted_frame.h"

namespace peel {
namespace {

using namespace ui;

constexpr float ColumnWidth = 1140;
constexpr Vec2 ThumbnailSize{528, 660};
constexpr Vec2 BoardSize{ColumnWidth, 1040};
constexpr Vec2 BonusSize{760, 170};
constexpr float DetailHeight = 64;

// Upper limit for a cell's side, and also the width at which the rays reach WidestRayScale.
constexpr float WidestPhoto = 293;
constexpr float WidestRayScale = 0.85f;
constexpr float PhotoBorder = 18;
constexpr float PhotoSeconds = 0.25f;

// The icon group and the success label lie on top of each other in the button, and the label
// starts empty and hidden. Showing it means hiding the icons and giving it a text.
Element DownloadButton(ResultView& view) {
  const Element content =
      Stack{Column{Icon("framed-picture", 96),
                   Row{Symbol("video", 52), Line("Save", style::Caption.On(tone::Sky))}.Gap(6)}
                .Name("rectDownloadIconGroup")
                .Gap(0)
                .Into(view.rectDownloadIconGroup),
            Label("", style::Caption.On(tone::Sky))
                .Name("rectDownloadSuccessGroup")
                .Fill(space::Tiny)
                .Hidden()
                .Into(view.rectDownloadSuccessGroup)};
  return ButtonWith("buttonDownload", tone::Sky, Vec2(216), content.Fill())
      .Hidden()
      .Into(view.buttonDownload);
}

Element Board(ResultView& view) {
  const Element newBooks = Panel({Label("", style::Caption.On(tone::Plum))
                                      .Name("textNewBookInfo")
                                      .Into(view.textNewBookInfo)},
                                 palette::Plum)
                               .Padding(space::Small)
                               .Width(280)
                               .CenteredAt(anchor::BottomLeft, {-110, 250})
                               .Rotate(8)
                               .Into(view.newBookInfo);
  // The frame's chunk goes to imageBoard, which the controller can recolour, and its picture to
  // imageBookThumbnail. The note and both badges are children of the frame, so they move with the
  // board as it wobbles in.
  const Element frame = TiltedFrame(ThumbnailSize)
                            .Part("label", view.textBookTitle)
                            .Into(view.imageBookThumbnail)
                            .Into(view.imageBoard)
                            .With({newBooks,
                                   Icon("thumbs-up", 190)
                                       .CenteredAt(anchor::TopLeft, {-20, -70})
                                       .Hidden()
                                       .Into(view.iconThumb),
                                   Icon("sports-medal", 210)
                                       .CenteredAt(anchor::TopRight, {10, -90})
                                       .Hidden()
                                       .Into(view.iconComplete)});
  // The outer Stack has the fixed board size and is not hidden itself. The download button is a
  // sibling of rectBoard, so it can be shown without the board.
  return Stack{Column{Ribbon("Completed!").Into(view.textCompleted), frame}
                   .Name("rectBoard")
                   .Gap(space::Medium)
                   .Fill()
                   .Hidden()
                   .Into(view.rectBoard),
               DownloadButton(view).CenteredAt(anchor::BottomRight, {-130, 130})}
      .Size(BoardSize);
}

// The caption lies in a box 72 high because the controller slides it in from x = -200. As a direct
// child of the column, its position would be the column's to set.
Element Collectibles(ResultView& view) {
  const Element caption = Line("", style::Body.On(tone::Ink))
                              .Name("collectibleStickerText")
                              .Fill()
                              .Hidden()
                              .Into(view.collectibleStickerText);
  return Column{Stack{caption}.Size(ColumnWidth, 72), Row()
                                                          .Name("collectibleStickersLayout")
                                                          .Gap(space::Small)
                                                          .Into(view.collectibleStickersLayout)}
      .Gap(space::Tiny)
      .Hidden()
      .Into(view.collectibles);
}

// Inside the height of 124, from 62 to -62, the first line covers 62 to -6 and the second -7 to
// -61, so they fit without touching. The parent and both lines are hidden separately, which lets
// the first appear without the second.
Element ComingSoon(ResultView& view) {
  return Stack{Line("More books coming soon!", style::Body.Colored(palette::Gold))
                   .Name("rectComingSoon")
                   .Size(ColumnWidth, 68)
                   .CenteredAt(anchor::Center, {0, 28})
                   .Hidden()
                   .Into(view.rectComingSoon),
               Line("Meanwhile, try Hard Mode", style::Caption.Colored(palette::Paper))
                   .Name("goLabelHardModeSuggestion")
                   .Size(ColumnWidth, 54)
                   .CenteredAt(anchor::Center, {0, -34})
                   .Hidden()
                   .Into(view.goLabelHardModeSuggestion)}
      .Size(ColumnWidth, 124)
      .Hidden()
      .Into(view.rectComingSoonParent);
}

// The box is 170 + 64 = 234 high: the button takes the upper 170 and the detail line the lower 64.
// The gift icon gives one ref for shaking and one for its shine.
Element Bonus(ResultView& view) {
  const Element offer = Row{Symbol("video", 88),
                            Line("Bonus Reward", style::Heading.Sized(60).On(tone::Sky))
                                .Name("textBonusReward")
                                .Into(view.textBonusReward),
                            Icon("wrapped-gift")
                                .Add<ImageShineEffect>()
                                .Into(view.rectGiftBoxIcon)
                                .Into(view.shineEffectGiftBoxIcon)}
                            .Gap(space::Small);
  // Both refs lead to the same line, one to move and hide it and one to change its words. This
  // text and the button's are the ones that stay when the level paid nothing.
  const Element detail = Line("A free hint or compass", style::Caption.Colored(palette::Paper))
                             .Name("rectRewardDetail")
                             .Fill()
                             .Hidden()
                             .Into(view.rectRewardDetail)
                             .Into(view.textRewardDetail);
  return Stack{Stack{detail}.Size(BonusSize.x, DetailHeight).At(anchor::Bottom),
               ButtonWith("buttonBonusReward", tone::Sky, BonusSize, offer)
                   .CenteredAt(anchor::Top, {0, -BonusSize.y / 2})
                   .Hidden()
                   .Into(view.buttonBonusReward)}
      .Size(BonusSize.x, BonusSize.y + DetailHeight);
}

// The three buttons overlap in one place of the same size, so the column does not shift with the
// choice. The controller shows one of them.
Element Navigation(ResultView& view) {
  return Stack{PrimaryButton("buttonNext", "Next").Hidden().Into(view.buttonNext),
               PrimaryButton("buttonMenu", "Menu").Hidden().Into(view.buttonMenu),
               ColorButton("buttonHardMode", "Hard Mode", tone::Red)
                   .Size(ButtonSize::Large)
                   .Hidden()
                   .Into(view.buttonHardMode)}
      .Size(ButtonSize::Large);
}

}  // namespace

// The Build calls fill `view`, so it is returned after the last one. The confetti nodes are added
// to the canvas after the content and outside the safe area.
ResultView BuildResultView(Node& canvas) {
  ResultView view;
  Backdrop(palette::Night).Name("imageOverlay").Hidden().Into(view.imageOverlay).Build(canvas);
  const Element rewards =
      Column{RewardGroup().Into(view.rewardGroup)}.Name("goRewards").Hidden().Into(view.goRewards);
  // Hidden as a whole until the controller's Arrange activates it. Activating it is not enough to
  // show a section that is hidden on its own.
  InSafeArea({Column{Board(view), rewards, Collectibles(view), ComingSoon(view), Bonus(view),
                     Navigation(view)}
                  .Name("content")
                  .Gap(space::Small)
                  .Hidden()
                  .Into(view.content)})
      .Build(canvas);
  PartyConfetti("particleConfetti").Into(view.particleConfetti).Build(canvas);
  PartyConfetti("particleConfettiBurst").Into(view.particleConfettiBurst).Build(canvas);
  return view;
}

// Expects the total number of photos in `count`, not the index of this one, so that the cells come
// out equal.
ResultUICollectibleSticker& ResultUICollectibleSticker::AddTo(Node& row, SpritePtr picture,
                                                              int count) {
  // Six photos get 1140 / 6 = 190 each, less one gap, so the full row with its gaps stays within
  // the column. Few photos would come out wider and are held at 293.
  const float side = std::min(WidestPhoto, ColumnWidth / static_cast<float>(count) - space::Small);
  Ref<Node> photo;
  Ref<Node> rays;
  // The outer cell is visible from the start and keeps its full size in the row; just the inner
  // photo is hidden. So the neighbours stay where they are when a photo pops up. At 293 the
  // picture is 293 - 36 = 257 wide, and the white shape shows as a border of 18.
  Node& cell = Stack{Stack{Stack{Rays(2 * WidestPhoto)}.Fill().Into(rays),
                           Shape(palette::White, radius::Small).Fill(),
                           Picture(std::move(picture), Vec2(side - 2 * PhotoBorder))}
                         .Name("photo")
                         .Fill()
                         .Hidden()
                         .Into(photo)}
                   .Name("collectible")
                   .Size(Vec2(side))
                   .Build(row);
  auto& sticker = cell.Add<ResultUICollectibleSticker>();
  // Build has filled both local refs by now, and the component keeps them for Reveal.
  sticker.photo = photo;
  sticker.rayParticle = rays;
  return sticker;
}

// Call it once the cell is in its row, because the ray scale is read from the cell's size.
void ResultUICollectibleSticker::Reveal() {
  TweenShortcuts::ScaleIn(photo, PhotoSeconds);
  AutoScaleParticle();
}

void ResultUICollectibleSticker::AutoScaleParticle() {
  // Linear in the cell's width: 293 gives 0.85 and 146.5 gives 0.425, so the rays keep their
  // proportion to the photo. The size comes from the outer cell, which the photo's scale-in does
  // not change.
  rayParticle->SetScale(MathUtils::Map(GetNode().Size().x, 0, WidestPhoto, 0, WidestRayScale));
}

}  // namespace peel
