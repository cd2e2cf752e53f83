#pragma once

#include <string>

#include "core/enums.h"
#include "core/theme/theme.h"
#include "engine/base/ref.h"

namespace peel {

class Button;
class Image;
class Node;
class Slider;
class Text;

namespace ui {
class Chunk;
}

/// A card's own size. Given another, it is scaled to that height, and its cover is cropped.
inline constexpr Vec2 BookCardSize{520, 730};

/// The widgets that every book card has, in each of the three looks.
struct BookView {
  /// Rearranges the caption, the lock and the finished mark.
  void SetLook(BookUILooks look) const;
  /// Follows a change of the root's size.
  void Fit() const;

  Ref<Node> root;
  /// All that shows, at BookCardSize's height.
  Ref<Node> body;
  Ref<Button> buttonSelect;
  Ref<ui::Chunk> frame;
  Ref<Image> thumbnail;
  /// Under the picture.
  Ref<Text> textCaption;
  /// Across the top of the picture, for the title while the caption is a number.
  Ref<Node> rectTitle;
  Ref<Text> textTitle;

  Ref<Image> imageLockOverlay;
  Ref<Image> imageLock;
  Ref<Slider> panelProgress;
  Ref<Text> panelProgressText;
  Ref<Node> rectDownload;
  Ref<Text> textDownloadPreparing;
  Ref<Slider> sliderDownloadProgress;
  Ref<Text> textDownloadPercent;
  Ref<Node> complete;
  /// The flash of the completion stamp.
  Ref<Image> imageFrameTint;
  /// A column on the foot of a locked picture, for what opens the book: a price, a requirement.
  Ref<Node> footer;
};

/// The room that a widget in the footer has.
inline constexpr float BookFooterWidth = 380;

/// Builds a card's widgets as the last child of `parent`.
BookView BuildBookView(Node& parent, std::string name);

}  // namespace peel
