/*
 * Builds a card tile and switches it between a card's face and an empty slot. GachaCardTile lays
 * out named layers and then looks them up by name to fill the references of a GachaCardUI, so a
 * name changed in the layout must change in the lookup too. SetCard and SetEmpty choose the
 * visible layer and reset what a tap does. RegisterOnClick adds to that, so an owner calls it
 * after them.
 */
#include "collections/cards/gacha_card_ui.h"

#include "collections/cards/gacha_config_so.h"
#include "core/effects/grayscale_modifier.h"
#include "core/effects/sparkles.h"
#include "core/kit/kit.h"
#include "core/kit/parts/scale_to_fit.h"
#include "core/widgets/bubbles/ui_tooltip.h"

namespace peel {
namespace {

using namespace ui;

constexpr float FrameWidth = 14;
constexpr float NameHeight = 68;

Element CardFace() {
  // The margin at the bottom leaves room for the lip and the name. The label sits on the lip and
  // is NameHeight tall, so it ends exactly where this window begins. The picture has no sprite
  // until SetCard gives it one.
  const Element window = Shape(palette::Paper, 32)
                             .Name("imageBG")
                             .Fill({FrameWidth, FrameWidth, FrameWidth, LipHeight + NameHeight})
                             .With(Symbol("burst", 226, palette::White.WithAlpha(0.7f)))
                             .With(Picture(nullptr, Vec2(184)).Name("iconCard"));
  return Stack(ChunkLayers(radius::Medium, Finish::Matt))
      .With(window)
      .With(Line("", style::Caption.Sized(40).On(tone::Sky))
                .Name("label")
                .Height(NameHeight)
                .Along(anchor::Bottom, {FrameWidth, LipHeight}))
      .Name("rectCardContent")
      .Fill()
      .Do(PaintChunk(tone::Sky));
}

Element EmptySlot() {
  return Shape(palette::Edge)
      .Name("rectEmptyContent")
      .Fill()
      .With(Shape(palette::Tray, 32).Fill(FrameWidth))
      .With(Symbol("question", 120, tone::Paper.lip));
}

}  // namespace

void GachaCardUI::SetCard(const GachaCard& gachaCard) {
  const CardCollectionSO& card = *gachaCard.data;
  rectCardContent->SetActive(true);
  rectEmptyContent->SetActive(false);
  textTitle->SetText(card.displayName);
  iconCard->SetSprite(card.iconMain);
  frame->SetTone(card.tone);
  // Seven tenths of the way from the card's tone to paper, which leaves a pale tint behind the
  // icon.
  imageBG->SetColor(Lerp(card.tone.face, palette::Paper, 0.7f));
  SetIconNew(!gachaCard.isDuplicated);
  // A tile can be filled more than once, so the hint of an empty slot or the action for an earlier
  // card must go first.
  button->onClick.DisconnectAll();
}

void GachaCardUI::SetEmpty() {
  rectCardContent->SetActive(false);
  rectEmptyContent->SetActive(true);
  rectIconDuplicate->SetActive(false);
  SetIconNew(false);
  // The slot has to take taps, or the hint could not be reached.
  button->SetInteractable(true);
  ShowHintOnClick();
}

// Turning grey replaces whatever a tap did with the hint, so an action registered before is lost.
void GachaCardUI::SetGrayscaleMaterial(bool isGrayscale) {
  if (isGrayscale) {
    grayscaleModifier->Apply();
    ShowHintOnClick();
  } else {
    grayscaleModifier->Revoke();
    button->SetInteractable(true);
  }
}

void GachaCardUI::SetIconDuplicate(bool isActive, int quantity, bool isMax) {
  rectIconDuplicate->SetActive(isActive);
  // With isMax the quantity is ignored. The text is set even while the badge is hidden.
  textAdditionalQuantity->SetText(isMax ? "Max" : "+" + std::to_string(quantity));
}

void GachaCardUI::RegisterOnClick(Callback<> action) {
  button->SetInteractable(true);
  button->onClick.Connect(std::move(action));
}

// Clearing first keeps repeated calls from stacking up several hints on one tap.
void GachaCardUI::ShowHintOnClick() {
  button->onClick.DisconnectAll();
  button->onClick.Connect(this, [] { UITooltip::Instance()->Show("Open packs to unlock cards"); });
}

Element GachaCardTile(std::string name) {
  // All layers but the empty slot start hidden, so a new tile reads as an empty slot until SetCard
  // is called.
  const Element body = Stack{
      CardFace().Hidden(),
      EmptySlot(),
      Twinkles(GachaCardSize, 40).Name("particleSparkle").Hidden(),
      Badge("NEW").Name("iconNew").CenteredAt(anchor::TopLeft, {46, -10}).Rotate(10).Hidden(),
      Badge("", palette::Ink).Name("rectIconDuplicate").Hidden(),
      Line("MAX", style::Title.On(tone::Red)).Name("textMax").Size(GachaCardSize.x, 110).Hidden(),
  };
  return Fitted(GachaCardSize, body).Name(std::move(name)).Add<Touchable>().Do([](Node& node) {
    GachaCardUI& tile = node.Add<GachaCardUI>();
    tile.button = node.Add<ButtonEx>();
    tile.grayscaleModifier = node.Add<GrayscaleModifier>();
    // The face comes before the frame and the title, which are both looked up through it.
    tile.rectCardContent = PartOf(node, "rectCardContent");
    tile.frame = tile.rectCardContent->Get<Chunk>();
    tile.textTitle = PartOf(*tile.rectCardContent, "label").Get<Text>();
    tile.imageBG = PartOf(node, "imageBG").Get<Image>();
    tile.iconCard = PartOf(node, "iconCard").Get<Image>();
    tile.rectEmptyContent = PartOf(node, "rectEmptyContent");
    tile.particleSparkle = PartOf(node, "particleSparkle");
    tile.iconNew = PartOf(node, "iconNew");
    tile.rectIconDuplicate = PartOf(node, "rectIconDuplicate");
    tile.textAdditionalQuantity = tile.rectIconDuplicate->FindInChildren<Text>();
    tile.textMax = PartOf(node, "textMax").Get<Text>();
  });
}

}  // namespace peel
