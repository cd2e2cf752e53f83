#pragma once

#include "engine/scene/node.h"

namespace peel {

class Button;
class Image;
class ImageShineEffect;
class Text;
class TextField;

namespace ui {
class PopupFrame;
}

/// The profile editor: the name, the avatar in its frame, a tab of avatar packs, a tab of frames
/// and the button that saves or buys.
struct ProfileView {
  Ref<ui::PopupFrame> popup;

  Ref<TextField> inputUsername;
  Ref<Node> iconPencil;
  Ref<Image> iconAvatar;
  Ref<Image> iconFrame;
  Ref<Node> textProfanity;

  Ref<Button> buttonAvatarTab;
  Ref<Button> buttonFrameTab;
  Ref<Node> imageTabHighlight;
  Ref<Node> textAvatarTabActive;
  Ref<Node> textAvatarTabDisabled;
  Ref<Node> textFrameTabActive;
  Ref<Node> textFrameTabDisabled;

  Ref<Node> contentAvatar;
  Ref<Node> contentFrame;
  Ref<Text> textPackTitle;
  Ref<Button> buttonPrevPack;
  Ref<Button> buttonNextPack;
  /// The cells are made under these.
  Ref<Node> avatarParent;
  Ref<Node> frameParent;

  Ref<Button> buttonSave;
  Ref<Text> textSave;
  Ref<Button> buttonPurchase;
  Ref<Text> textPrice;
  Ref<Image> iconPrice;
  Ref<ImageShineEffect> purchaseShine;
  Ref<Node> textSaved;
};

ProfileView BuildProfileView(Node& parent);

/// Where the tab highlight stands under each tab.
float TabHighlightX(bool isAvatarTab);

}  // namespace peel
