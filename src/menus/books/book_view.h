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

/// A card is drawn at this size, and scaled to fit whatever cell it is given.
inline constexpr Vec2 BookCardSize{520, 730};

/// The widgets that every book card has, in each of the three looks.
struct BookView {
  /// Rearranges the caption, the lock and the finished mark.
  void SetLook(BookUILooks look) const;

  Ref<Node> root;
  /// All that shows, at BookCardSize.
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
  /// A column on the foot of the picture, for what a kind of card adds: a price, a requirement.
  Ref<Node> footer;
};

/// Builds a card's widgets as the last child of `parent`.
BookView BuildBookView(Node& parent, std::string name);

}  // namespace peel
