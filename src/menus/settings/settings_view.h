#pragma once

#include "engine/scene/node.h"

namespace peel {

class Button;
class CautionPopupWindow;
class Image;
class Text;

namespace ui {
class Chunk;
class PopupFrame;
}  // namespace ui

/// The look of a setting's button: green with a tick, or grey with a cross.
struct ButtonSetting {
  /// With `animate` the mark pops in.
  void Show(bool isActive, bool animate) const;

  Ref<Image> iconMark;
  Ref<ui::Chunk> imageBackground;
};

struct SettingsView {
  Ref<ui::PopupFrame> popup;
  Ref<CautionPopupWindow> cautionPopupWindow;

  Ref<Button> buttonSound, buttonVibration, buttonAnimation;
  ButtonSetting buttonSettingSound, buttonSettingVibration, buttonSettingAnimation;

  Ref<Button> buttonProfile, buttonSave, buttonLoad, buttonConnectFacebook, buttonPrivacy,
      buttonFeedback, buttonDeleteAccount;
  Ref<Text> textButtonFacebook;

  Ref<Node> rectUserID;
  Ref<Text> textUserID;
  Ref<Button> buttonCopyUserID;
};

SettingsView BuildSettingsView(Node& parent);

}  // namespace peel
