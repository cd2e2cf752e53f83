#pragma once

#include "engine/scene/component.h"
#include "online/profile/avatar_so.h"

namespace peel {

class Button;
class Image;

namespace ui {
class Element;
}

/// A cell of the editor's grids: a picture, a check mark on the pending choice and a lock on what
/// the player does not own yet.
class ItemButton : public Component {
 public:
  void Select();
  void ResetState();
  void SetLocked(bool isLocked);

 protected:
  /// Named after the item's id, with the button on it.
  static ui::Element Template(std::string name, SpritePtr picture, float pictureSize);

  virtual void OnClick() = 0;
  void ShowPicture(SpritePtr picture);

 private:
  void OnWake() override;
  /// A cell made while the scene runs wakes on the next frame, after the editor has set it up.
  void FindParts();

  Ref<Button> button;
  Ref<Image> icon;
  Ref<Node> checkMark;
  Ref<Node> iconLock;
};

class ItemAvatarButton : public ItemButton {
 public:
  static ui::Element Template(const Avatar& avatar);

  void Init(const Avatar& newAvatar);
  /// Makes it the pending avatar.
  void OnClick() override;

  const Avatar& GetAvatar() const { return avatar; }

 private:
  Avatar avatar;
};

class ItemFrameButton : public ItemButton {
 public:
  static ui::Element Template(const FrameSO::Frame& frame);

  void Init(const FrameSO::Frame& newFrame);
  /// Makes it the pending frame.
  void OnClick() override;

  const FrameSO::Frame& GetFrame() const { return frame; }

 private:
  FrameSO::Frame frame;
};

}  // namespace peel
