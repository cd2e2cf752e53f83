/*
 * Shows one souvenir with its picture, level and perks, or a hint on how to get one.
 * SouvenirBanner describes the layout and, when built, finds the named parts and hands them to the
 * component. Set chooses between the two states and keeps the souvenir; ShowItem writes its
 * details. An upgrade signal leads to UpdateUI, which rewrites the details from the souvenir
 * already held. The owner decides what the plus button does by listening to OnButtonIconPlusClick.
 */
#include "collections/album/gacha_banner_special_item_ui.h"

#include "collections/album/album_parts.h"
#include "collections/gacha_collections_controller.h"
#include "core/kit/kit.h"
#include "menus/main/main_menu_ui_controller.h"

namespace peel {

using namespace ui;

namespace {

constexpr float FrameSize = 270;
constexpr float BannerHeight = 500;

Element Picture() {
  // Set switches iconSpecialItem and textLevel but leaves iconEmpty alone: the question mark sits
  // earlier in the stack, with the souvenir's picture placed over it. The names are what
  // SouvenirBanner looks the parts up by.
  return Stack{
      Shape(palette::Tray, radius::Large).Size(Vec2(FrameSize)),
      Symbol("question", 150, tone::Paper.lip).Name("iconEmpty"),
      ui::Picture(nullptr, Vec2(200)).Name("iconSpecialItem"),
      Badge("1", palette::Plum).Name("textLevel"),
      SymbolButton("buttonIconPlus", "plus", tone::Green)
          .Size(Vec2(TouchTarget))
          .CenteredAt(anchor::BottomRight, {-50, 50}),
  };
}

}  // namespace

void GachaBannerSpecialItemUI::OnWake() {
  view.buttonIconPlus->onClick.Connect(this, [this] { OnButtonIconPlusClick.Raise(); });
}

void GachaBannerSpecialItemUI::OnStart() {
  // The signal comes for upgrades of any souvenir, not just the one held here; UpdateUI simply
  // shows the held one again.
  GachaCollectionsController::Instance()->OnSpecialItemUpgrade.Connect(
      this, &GachaBannerSpecialItemUI::UpdateUI);
  view.buttonGetPack->onClick.Connect(this, &GachaBannerSpecialItemUI::GoToShop);
}

// Takes a share in the souvenir, so that later upgrades can be shown without asking the owner for
// it again. With null, the hint replaces the skill list and the picture and level are hidden; the
// old texts stay behind, unseen.
void GachaBannerSpecialItemUI::Set(std::shared_ptr<const SpecialItem> item) {
  specialItem = std::move(item);
  view.rectEquipGroup->SetActive(specialItem != nullptr);
  view.rectUnequipGroup->SetActive(specialItem == nullptr);
  view.iconSpecialItem->SetActive(specialItem != nullptr);
  view.rectLevel->SetActive(specialItem != nullptr);
  // Everything below reads the souvenir, so the empty state ends here.
  if (!specialItem) return;
  // Compares the pointers, not the contents: it is the equipped one only if both are the same
  // object. The heading is chosen here and not in UpdateUI, so after a change of equipment the
  // owner has to call Set again.
  const bool isEquipped = specialItem == GachaCollectionsController::EquippedSpecialItem();
  view.textSkill->SetText(isEquipped ? "Active Skill:" : "Skill:");
  ShowItem(*specialItem);
}

// Skips the switching of parts when a souvenir is held, since an upgrade changes its details but
// not whether there is one.
void GachaBannerSpecialItemUI::UpdateUI() {
  if (specialItem) {
    ShowItem(*specialItem);
  } else {
    Set(nullptr);
  }
}

void GachaBannerSpecialItemUI::ShowItem(const SpecialItem& item) {
  view.iconSpecialItem->SetSprite(item.data.icon);
  view.textLevel->SetText(std::to_string(item.Level()));
  // A kind keeps its number of perks at every level, so rebuilding the rows rewrites them.
  SpawnPerkRows(*view.rectBoardSkillList, item, view.rectBoardSkillList->Size().x);
}

void GachaBannerSpecialItemUI::SetButtonIconPlusSortingOrder(int sortingOrder) const {
  Canvas::Lift(view.buttonIconPlus->GetNode(), sortingOrder);
}

void GachaBannerSpecialItemUI::ResetButtonIconPlusSortingOrder() const {
  Canvas::Lower(view.buttonIconPlus->GetNode());
}

void GachaBannerSpecialItemUI::GoToShop() {
  MainMenuUIController& menu = *MainMenuUIController::Instance();
  // The shop's tab is selected first, so that the scroll that follows happens on the page being
  // shown.
  menu.SelectShop();
  menu.ScrollToShopGachaPacksSection();
}

// `footer` shortens the text area and is filled by a spacer below it, so the banner keeps its
// height of 500 whatever the footer is.
Element SouvenirBanner(float width, float footer) {
  // The three gaps are the inset on the left, the space between picture and text, and the inset on
  // the right. At a width of 1160 the texts get 890 less those gaps.
  const float textWidth = width - FrameSize - 3 * space::Medium;
  const Element equipped =
      Column{Line("Skill:", style::Heading).Name("textSkill").Width(textWidth).AlignLeft(),
             Column{}
                 .Name("rectBoardSkillList")
                 .Gap(space::Tiny)
                 .Align(anchor::TopLeft)
                 .Width(textWidth)}
          .Name("rectEquipGroup")
          .Gap(space::Small)
          .Align(anchor::TopLeft);
  const Element unequipped =
      Column{Body("No souvenir equipped").Name("textNoSouvenir").Width(textWidth),
             Caption("Collect all nine cards of a city to assemble its souvenir").Width(textWidth)}
          .Name("rectUnequipGroup")
          .Gap(space::Small);
  // The plus button hangs below the picture to just above this one.
  const Element getPacks = ReachingTowards(
      ColorButton("buttonGetPack", "Get packs", tone::Orange, "package").Size(ButtonSize::Small),
      anchor::Bottom);
  const Element left = Column{Picture(), getPacks}.Gap(space::Small);
  const Element body = Row{left, Column{Stack{equipped, unequipped}.Size(
                                            textWidth, BannerHeight - 2 * space::Medium - footer),
                                        Spacer(footer)}}
                           .Gap(space::Medium)
                           .Align(anchor::TopLeft);
  return Stack{Stack(ChunkLayers(radius::Large, Finish::Matt)).Fill().Do(PaintChunk(tone::White)),
               body.Fill(space::Medium)}
      .Name("bannerSpecialItem")
      .Size(width, BannerHeight)
      .Do([](Node& node) {
        // Runs once the parts exist. Renaming an element above means renaming it here as well.
        const auto part = [&node](std::string_view name) { return Ref(PartOf(node, name)); };
        node.Add<GachaBannerSpecialItemUI>(GachaBannerSpecialItemUI::View{
            .buttonGetPack = PartOf(node, "buttonGetPack").Get<Button>(),
            .buttonIconPlus = PartOf(node, "buttonIconPlus").Get<Button>(),
            .iconSpecialItem = PartOf(node, "iconSpecialItem").Get<Image>(),
            .rectBoardSkillList = part("rectBoardSkillList"),
            .rectEquipGroup = part("rectEquipGroup"),
            .rectLevel = part("textLevel"),
            .rectUnequipGroup = part("rectUnequipGroup"),
            .textLevel = *PartOf(node, "textLevel").FindInChildren<Text>(),
            .textSkill = PartOf(node, "textSkill").Get<Text>(),
        });
      });
}

}  // namespace peel
