#pragma once

#include "engine/base/callback.h"
#include "engine/scene/node.h"

namespace peel {

namespace ui {
class PopupFrame;
}

/// The offline wall's popup. It has no button: only a connection closes it.
struct OfflineWallView {
  void Show() const;
  void Hide(Callback<> onHidden) const;

  Ref<ui::PopupFrame> warningPopup;
  Ref<Node> goNoAdsOfflinePlayActive;
  Ref<Node> goNoAdsOfflinePlayInactive;
};

OfflineWallView BuildOfflineWallView(Node& parent);

}  // namespace peel
