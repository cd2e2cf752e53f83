#pragma once

#include <string>

#include "core/kit/element.h"
#include "engine/base/callback.h"

namespace peel {

/// Something that a stand-in draws over the game, as a real service would in a window of its own.
/// It outlives scene changes and goes with its owner.
class OverlayView {
 public:
  /// Above all of the game's canvases, and below the alerts.
  static constexpr int BannerOrder = 30000;
  static constexpr int DialogOrder = 31000;

  OverlayView() = default;
  OverlayView(const OverlayView&) = delete;
  OverlayView& operator=(const OverlayView&) = delete;
  ~OverlayView() { Close(); }

  /// Replaces whatever it showed.
  void Open(std::string name, int sortingOrder, ui::Elements content);
  /// A sheet of paper at the foot of a dimmed screen.
  void OpenSheet(std::string name, std::string title, ui::Elements content);
  void Close();
  bool IsOpen() const { return static_cast<bool>(root); }

 private:
  Ref<Node> root;
};

/// `button`, calling `action` when it is tapped.
ui::Element OnTap(const ui::Element& button, Callback<> action);

}  // namespace peel
