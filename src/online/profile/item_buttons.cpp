/*
 * Builds the cells of the profile editor's grids and reports taps to ProfileUIController. Template
 * makes the nodes by name, FindParts picks them up again on first need, and the avatar and frame
 * buttons add the item that a tap passes on. Init has to run before a tap, because Template sets
 * only the picture and leaves the stored item empty.
 */
#include "online/profile/item_buttons.h"

#include "core/kit/kit.h"
#include "online/profile/profile_ui_controller.h"

namespace peel {

using namespace ui;

namespace {

constexpr float CellSize = 230;
constexpr float AvatarSize = 170;
constexpr float FrameSize = 200;
constexpr float MarkDiscSize = 76;
constexpr float MarkSize = 42;
constexpr float LockSize = 72;

}  // namespace

Element ItemButton::Template(std::string name, SpritePtr picture, float pictureSize) {
  // The mark and the lock sit in opposite corners, so a cell can show both. Both start hidden
  // until Select or SetLocked turns them on.
  const Element check = Shape(palette::Green, radius::Pill)
                            .Name("checkMark")
                            .Size(Vec2(MarkDiscSize))
                            .CenteredAt(anchor::TopRight, Vec2(-space::Medium))
                            .With(Symbol("check", MarkSize))
                            .Hidden();
  const Element lock = Icon("locked", LockSize)
                           .Name("iconLock")
                           .CenteredAt(anchor::BottomRight, Vec2(-space::Medium, space::Medium))
                           .Hidden();
  return Tappable(std::move(name),
                  Stack{Shape(palette::Tray, radius::Large).Fill(),
                        Picture(std::move(picture), Vec2(pictureSize)).Name("icon"), lock, check}
                      .Fill())
      .Size(Vec2(CellSize));
}

void ItemButton::OnWake() {
  // The parts may have been found already by an earlier call. The click handler is connected here
  // and not in FindParts, so taps count only from waking on.
  FindParts();
  button->onClick.Connect(this, [this] { OnClick(); });
}

void ItemButton::FindParts() {
  // The button doubles as the sign that the lookup has been done, which makes repeated calls
  // cheap.
  if (button) return;
  button = GetNode().Get<Button>();
  icon = PartOf(GetNode(), "icon").Get<Image>();
  checkMark = PartOf(GetNode(), "checkMark");
  iconLock = PartOf(GetNode(), "iconLock");
}

void ItemButton::Select() {
  FindParts();
  checkMark->SetActive(true);
}

void ItemButton::ResetState() {
  FindParts();
  checkMark->SetActive(false);
}

void ItemButton::SetLocked(bool isLocked) {
  FindParts();
  iconLock->SetActive(isLocked);
}

void ItemButton::ShowPicture(SpritePtr picture) {
  FindParts();
  icon->SetSprite(std::move(picture));
}

Element ItemAvatarButton::Template(const Avatar& avatar) {
  return ItemButton::Template(avatar.id, avatar.iconSprite, AvatarSize).Add<ItemAvatarButton>();
}

void ItemAvatarButton::Init(const Avatar& newAvatar) {
  avatar = newAvatar;
  ShowPicture(avatar.iconSprite);
}

void ItemAvatarButton::OnClick() {
  ProfileUIController::Instance()->SetTempAvatar(avatar);
  // Marked after the controller call, so the cell ends up checked whatever that call does to the
  // marks.
  Select();
}

Element ItemFrameButton::Template(const FrameSO::Frame& frame) {
  return ItemButton::Template(frame.id, frame.iconSprite, FrameSize).Add<ItemFrameButton>();
}

void ItemFrameButton::Init(const FrameSO::Frame& newFrame) {
  frame = newFrame;
  ShowPicture(frame.iconSprite);
}

void ItemFrameButton::OnClick() {
  ProfileUIController::Instance()->SetTempFrame(frame);
  Select();
}

}  // namespace peel
