/*
 * Builds the widget tree of a book card and fills a BookView with handles to the parts that the
 * card later sets, shows and hides. BuildBookView nests a body of the design size in a tappable
 * root; the body's frame holds the caption, the cover and a white layer for flashes. The parts
 * that depend on the card's state start hidden. Fit adapts the body to the root's real size, and
 * SetLook applies the measures and colours that differ between looks.
 */
#include "menus/books/book_view.h"

#include "core/kit/kit.h"
#include "engine/ui/clip.h"

namespace peel {
namespace {

using namespace ui;

/// Leaves room for the tag and the finished mark, which overhang the frame.
constexpr Margins FrameMargins{16, 26, 16, 4};
constexpr float Border = 22;
/// The shape of every cover.
constexpr Vec2 PictureSize{444, 555};
constexpr float CaptionHeight = 104;
constexpr Vec2 TitleSize{420, 64};
constexpr Vec2 BarSize{BookFooterWidth, 68};
constexpr float LockSize = 170;
constexpr float MarkSize = 104;

/// What differs from look to look.
struct LookStyle {
  float captionSize;
  // Applies to the progress bar alone; the download bar keeps the width of BarSize.
  float barWidth;
  Color lockOverlay;
  // Measured upwards from the middle of the cover.
  float lockY;
  float markSize;
  /// Where the finished mark's middle is, from the picture's top right corner.
  Vec2 markOffset;
};

constexpr Color DarkOverlay = palette::Night.WithAlpha(0.45f);
constexpr Color PaleOverlay = tone::Grey.lip.WithAlpha(0.82f);
constexpr float IconLockCenteredLocalPositionY = 24;

// A look that is neither of the two named here gets the last style, with the largest caption, a
// full-width bar and a bigger finished mark set further into the picture.
constexpr LookStyle StyleOf(BookUILooks look) {
  if (look == BookUILooks::LinearFTUE) return {72, 300, PaleOverlay, 24, MarkSize, {-14, -4}};
  if (look == BookUILooks::Original) return {52, 300, DarkOverlay, 60, MarkSize, {-14, -4}};
  return {80, BarSize.x, DarkOverlay, IconLockCenteredLocalPositionY, 140, {-50, -44}};
}

Element Flat(Color color) { return Picture(nullptr, PictureSize).Tint(color).Fill(); }

// ShowDownloadProgress pulses the text, and SetDownloadProgress writes the percentage into the
// bar's label.
Element DownloadPanel(BookView& view) {
  return Column{
      Symbol("down", IconSize::Medium),
      Line("Preparing...", style::Body.On(tone::Ink))
          .Name("textDownloadPreparing")
          .Into(view.textDownloadPreparing),
      ProgressBar("sliderDownloadProgress", 0, tone::Sky)
          .Size(BarSize)
          .Into(view.sliderDownloadProgress)
          .Part("label", view.textDownloadPercent),
  }
      .Name("rectDownload")
      .Into(view.rectDownload);
}

Element CompleteMark() {
  // The green pill is inset by 8, which leaves a white ring, and the check by 104 * 0.24, about
  // 25.
  return Shape(palette::White, radius::Pill)
      .Name("complete")
      .Size(Vec2(MarkSize))
      .With(Shape(palette::Green, radius::Pill).Fill(8))
      .With(Symbol("check").Fill(MarkSize * 0.24f));
}

Element Cover(BookView& view) {
  const Element title = Shape(palette::Ink.WithAlpha(0.85f), radius::Pill)
                            .Name("rectTitle")
                            .Size(TitleSize)
                            .With(Line("", style::Caption.Colored(palette::White))
                                      .Name("textTitle")
                                      .Fill({space::Small, 0})
                                      .Into(view.textTitle));
  // Later children lie over earlier ones, so the overlay dims the picture but not the title, lock,
  // bars or mark. The thumbnail sits in a clipped stack of its own because Fit can make it larger
  // than the cover.
  return Stack{
      Stack{Picture(nullptr, PictureSize)
                .Name("thumbnail")
                .CenteredAt(anchor::Center)
                .Into(view.thumbnail)}
          .Fill()
          .Add<Clip>(),
      Flat(DarkOverlay).Name("imageLockOverlay").Hidden().Into(view.imageLockOverlay),
      title.At(anchor::Top, {0, -space::Small}).Hidden().Into(view.rectTitle),
      Icon("locked", LockSize)
          .Name("imageLock")
          .CenteredAt(anchor::Center)
          .Hidden()
          .Into(view.imageLock),
      DownloadPanel(view).Hidden(),
      ProgressBar("panelProgress")
          .Size(BarSize)
          .CenteredAt(anchor::Bottom, {0, BarSize.y / 2 + space::Small})
          .Hidden()
          .Into(view.panelProgress)
          .Part("label", view.panelProgressText),
      Column{}
          .Name("footer")
          .Gap(space::Tiny)
          .Width(BookFooterWidth)
          .At(anchor::Bottom, {0, space::Small})
          .Hidden()
          .Into(view.footer),
      CompleteMark().CenteredAt(anchor::TopRight).Hidden().Into(view.complete),
  }
      .Name("cover")
      .Height(PictureSize.y)
      .Along(anchor::Top, Border);
}

// White is just the starting tone; ShowCover repaints the frame and recolours the caption to
// match.
Element Frame(BookView& view) {
  return Stack(ChunkLayers(radius::Medium, Finish::Matt))
      .Name("frame")
      .Fill(FrameMargins)
      .Do(PaintChunk(tone::White))
      .Into(view.frame)
      .With(Line("", style::Body.On(tone::Ink))
                .Name("textCaption")
                .Height(CaptionHeight)
                .Along(anchor::Bottom, {Border, 0, Border, LipHeight})
                .Into(view.textCaption))
      .With(Cover(view))
      .With(Shape(palette::White).Name("imageFrameTint").Fill().Hidden().Into(view.imageFrameTint));
}

}  // namespace

BookView BuildBookView(Node& parent, std::string name) {
  BookView view;
  const Element body = Element("body").With(Frame(view)).Size(BookCardSize).Into(view.body);
  view.root = Stack{Tappable("buttonSelect",
                             Element().With(body.CenteredAt(anchor::Center)).Grow().Stretch())
                        .Fill()
                        .Into(view.buttonSelect)}
                  .Name(std::move(name))
                  .Size(BookCardSize)
                  .Build(parent);
  // The frame's chunk must not recolour the bars' labels.
  view.frame->labels.clear();
  // Taps stay off until the card's state is known: ShowState enables a ready book,
  // RefreshLockedInput a locked one that answers taps.
  view.buttonSelect->SetInteractable(false);
  return view;
}

void BookView::Fit() const {
  const Vec2 fit = root->Size() / BookCardSize;
  // The smaller ratio keeps the whole card inside the root.
  const float scale = std::min(fit.x, fit.y);
  // A root with no size yet is left alone, which also avoids a division by zero below.
  if (scale <= 0) return;
  // The spare width is in the body's unscaled units. If the design size were 500 by 700, a root of
  // 1200 by 1400 would give scale 2 and 1200 / 2 - 500 = 100 extra. Spare height is not used: the
  // extra width is then 0.
  const float extraWidth = root->Size().x / scale - BookCardSize.x;
  body->SetScale(scale);
  body->SetSize(BookCardSize + Vec2(extraWidth, 0));
  // Grows both sides by one factor so that the picture is not stretched. An extra width of 111
  // gives 1.25, so 444 by 555 becomes 555 by about 694, and the cover's clip cuts the added
  // height.
  thumbnail->GetNode().SetSize(PictureSize * (1 + extraWidth / PictureSize.x));
}

// Changes no text and shows or hides nothing, so it can be applied again at any time, as
// EndAnimation does.
void BookView::SetLook(BookUILooks look) const {
  const LookStyle style = StyleOf(look);
  textCaption->SetFontSize(style.captionSize);
  textCaption->SetAutoSize(style.captionSize * SmallestTextShare);
  panelProgress->GetNode().SetSize({style.barWidth, BarSize.y});
  imageLockOverlay->SetColor(style.lockOverlay);
  imageLock->GetNode().SetAnchoredPosition({0, style.lockY});
  complete->SetSize(Vec2(style.markSize));
  complete->SetAnchoredPosition(style.markOffset);
}

}  // namespace peel
