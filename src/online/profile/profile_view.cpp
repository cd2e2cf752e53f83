/*
 * Lays out the profile popup and hands back references to the parts that the controller works.
 * Small functions build one section each and store its parts in the shared ProfileView, and
 * BuildProfileView puts the sections into a popup. The two grids are left empty for the controller
 * to fill with cells.
 */
#include "online/profile/profile_view.h"

#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "engine/ui/controls/text_field.h"

namespace peel {

using namespace ui;

namespace {

constexpr float PortraitSize = 280;
constexpr float PortraitAvatarSize = 190;
constexpr float NameWidth = 600;
constexpr float PencilSize = 64;
// As many of the widest letters as fit in the field at its smallest type.
constexpr int NameCharacterLimit = 16;
constexpr Vec2 TabsSize{900, 136};
constexpr float TabRim = 10;
// Three cells of 230 with two gaps. The 230 repeats CellSize and the 3 repeats CellColumns, so
// change them together.
constexpr float GridWidth = 3 * 230 + 2 * space::Small;
constexpr Vec2 CellSize{230, 230};
constexpr float PackTitleWidth = 480;
// Two rows of cells and the gap between them, plus the pack row and the gap below it. Both tabs
// get this height, so the popup does not resize on a change of tab.
constexpr float ContentHeight = 2 * 230 + space::Small + ButtonSize::Icon.y + space::Medium;
// The controller sets the same size again whenever it restores the SAVE label, so the two values
// must agree.
constexpr float SaveTextSize = 80;
constexpr int CellColumns = 3;
// Above the settings and the leaderboards, which open it.
constexpr int ProfileSortingOrder = PopupSortingOrder + 20;

Element Portrait(ProfileView& view) {
  // Listed from back to front: the tray, the avatar, then the larger frame over both.
  return Stack{Shape(palette::Tray, radius::Pill).Size(Vec2(PortraitAvatarSize + space::Medium)),
               Picture(nullptr, Vec2(PortraitAvatarSize)).Name("iconAvatar").Into(view.iconAvatar),
               Picture(nullptr, Vec2(PortraitSize)).Name("iconFrame").Into(view.iconFrame)}
      .Size(Vec2(PortraitSize));
}

Element NameEditor(ProfileView& view) {
  return Column{
      Caption("Your name on the leaderboards"),
      InputField("inputUsername", "Your name")
          .Width(NameWidth)
          .With(Icon("pencil", PencilSize)
                    .Name("iconPencil")
                    .At(anchor::Right, Vec2(-space::Small, 0))
                    .Into(view.iconPencil))
          .Do([](Node& field) {
            // A long name shrinks to fit beside the pencil rather than running under it.
            Node& entry = PartOf(field, "stack");
            // The right margin is the pencil's 64 plus a small space on either side of it.
            entry.SetOffsets({space::Medium, 0}, {-(PencilSize + 2 * space::Small), 0});
          })
          .Edit<TextField>([](TextField& field) { field.SetCharacterLimit(NameCharacterLimit); })
          .Into(view.inputUsername),
      Line("Please choose another name", style::Caption.Colored(tone::Red.lip))
          .Name("textProfanity")
          .Hidden()
          .Into(view.textProfanity),
  }
      .Gap(space::Tiny);
}

Element TabLabel(std::string name, std::string text, Color color, Ref<Node>& ref) {
  return Line(std::move(text), style::Heading.Colored(color)).Name(std::move(name)).Into(ref);
}

Element Tab(std::string name, std::string text, Ref<Button>& button, Ref<Node>& active,
            Ref<Node>& disabled) {
  // Taken before name is moved into Tappable below. Any name but the avatar tab's gives the frame
  // prefix.
  const std::string prefix = name == "buttonAvatarTab" ? "textAvatarTab" : "textFrameTab";
  // Both labels lie in the same place, and SelectTabLabels shows one of them when the popup opens
  // or the tab changes.
  return Tappable(std::move(name),
                  Stack{TabLabel(prefix + "Active", text, palette::White, active),
                        TabLabel(prefix + "Disabled", text, palette::SoftInk, disabled).Hidden()})
      .Size(TabsSize.x / 2, TabsSize.y)
      .Into(button);
}

Element TabWell(ProfileView& view) {
  // The highlight lies between the well and the labels. On the left tab it is 900 / 2 - 20 = 430
  // wide about -225, so it runs from -440 to -10 and leaves the rim of 10 to the well's edge at
  // -450.
  return Stack{
      Shape(palette::Edge, radius::Pill).Fill(),
      Shape(palette::Plum, radius::Pill)
          .Name("imageTabHighlight")
          .Size(TabsSize.x / 2 - 2 * TabRim, TabsSize.y - 2 * TabRim)
          .At(anchor::Center, Vec2(TabHighlightX(true), 0))
          .Into(view.imageTabHighlight),
      Row{Tab("buttonAvatarTab", "Avatars", view.buttonAvatarTab, view.textAvatarTabActive,
              view.textAvatarTabDisabled),
          Tab("buttonFrameTab", "Frames", view.buttonFrameTab, view.textFrameTabActive,
              view.textFrameTabDisabled)}
          .Gap(0)
          .Fill(),
  }
      .Size(TabsSize);
}

Element CellGrid(std::string name, Ref<Node>& parent) {
  return Grid(CellColumns, CellSize).Name(std::move(name)).Width(GridWidth).Into(parent);
}

Element AvatarContent(ProfileView& view) {
  return Column{
      Row{SymbolButton("buttonPrevPack", "left").Into(view.buttonPrevPack),
          Line("", style::Heading)
              .Name("textPackTitle")
              .Width(PackTitleWidth)
              .Into(view.textPackTitle),
          SymbolButton("buttonNextPack", "right").Into(view.buttonNextPack)},
      CellGrid("avatarParent", view.avatarParent),
  }
      .Gap(space::Medium)
      .Align(anchor::Top)
      .Name("contentAvatar")
      .Fill()
      .Into(view.contentAvatar);
}

Element FrameContent(ProfileView& view) {
  return Column{CellGrid("frameParent", view.frameParent)}
      .Align(anchor::Top)
      .Name("contentFrame")
      .Fill()
      .Hidden()
      .Into(view.contentFrame);
}

Element ActionButtons(ProfileView& view) {
  const Element save = PrimaryButton("buttonSave", "SAVE")
                           .Into(view.buttonSave)
                           .Into(view.textSave)
                           .Edit<Text>([](Text& label) { label.SetFontSize(SaveTextSize); });
  // The price 0 only holds the place until ShowPrice writes the real one.
  const Element purchase = PriceButton("buttonPurchase", "0", "key")
                               .Size(ButtonSize::Large)
                               .Add<ImageShineEffect>()
                               .Into(view.buttonPurchase)
                               .Into(view.textPrice)
                               .Part("icon", view.iconPrice)
                               .Into(view.purchaseShine)
                               .Hidden();
  const Element saved = Pill({Line("Saved!", style::Heading.On(tone::Green))}, palette::Green)
                            .Name("textSaved")
                            .CenteredAt(anchor::Top, Vec2(0, space::Medium))
                            .Hidden()
                            .Into(view.textSaved);
  // Save and purchase share one place, so the controller must show only one of them at a time.
  return Stack{save, purchase, saved}.Size(ButtonSize::Large);
}

}  // namespace

// A quarter of the well from its centre, which is the middle of a tab: 900 / 4 = 225, to the left
// for avatars.
float TabHighlightX(bool isAvatarTab) { return (isAvatarTab ? -1 : 1) * TabsSize.x / 4; }

ProfileView BuildProfileView(Node& parent) {
  ProfileView view;
  // The sections write their references into view while the popup is built, so view is complete
  // only after this statement.
  view.popup =
      Popup(parent, "ProfilePopup",
            {.title = "Profile",
             .tone = tone::Plum,
             .closeButton = true,
             .sortingOrder = ProfileSortingOrder},
            Column{
                Row{Portrait(view), NameEditor(view)}.Gap(space::Medium),
                TabWell(view),
                Stack{AvatarContent(view), FrameContent(view)}.Size(GridWidth, ContentHeight),
                ActionButtons(view),
            });
  return view;
}

}  // namespace peel
