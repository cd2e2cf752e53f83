/*
 * Draws prize cards and reuses them between showings. The public Show overloads turn a quantity or
 * a reward into a line of text and meet in Present, which places the picture and picks one of two
 * labels: one for ordinary amounts, one for hours without ads. Reset undoes what a showing
 * changed, and PrizeCells relies on it to hand out old cells as if they were new.
 */
#include "economy/popup/popup_prize_ui.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "core/kit/parts/scale_to_fit.h"
#include "core/util/number_format.h"

namespace peel {
namespace {

/// A larger picture shrinks to this.
constexpr Vec2 PictureRoom{196, 196};
constexpr Vec2 PicturePlace{0, 52};
// Hours without ads get a larger picture, so both the picture and its amount sit lower than on an
// ordinary card.
constexpr Vec2 NoAdsPlace{0, 23};
constexpr float NoAdsScale = 1.9f;
constexpr float AmountFontSize = 68;
constexpr Vec2 AmountPlace{0, -78};
constexpr Vec2 NoAdsAmountPlace{0, -118};
constexpr int HoursPerDay = 24;

// The two overloads let AmountLine serve plain and big quantities with the same code.
std::string ToText(int quantity) { return std::to_string(quantity); }
std::string ToText(const BigInteger& quantity) { return Utils::FormatNumber(quantity).Joined(); }

/// Empty when no amount is to show.
template <class Quantity>
std::string AmountLine(const Quantity& quantity, const PopupPrizeUI::Look& look) {
  // Present takes an empty line as the sign to hide both labels.
  if (quantity <= 0 || look.forceHideAmount) return {};
  if (!look.isHourlyRemoveAds) return "x" + ToText(quantity);
  // 12 becomes "12HR", 24 becomes "1D" and 48 becomes "2D". Part days are cut off, so 30 also
  // reads "1D".
  return quantity < HoursPerDay ? ToText(quantity) + "HR" : ToText(quantity / HoursPerDay) + "D";
}

// Starts without text; the name is what PopupPrize later finds the label by.
ui::Element AmountLabel(std::string name, Vec2 place) {
  return ui::Line("", ui::style::Heading.Sized(AmountFontSize))
      .Name(std::move(name))
      .Size(PopupPrizeSize.x - ui::space::Small, 96)
      .CenteredAt(ui::anchor::Center, place);
}

}  // namespace

void PopupPrizeUI::Show(SpritePtr image, Vec2 size, int quantity, const Look& look) {
  Present(std::move(image), size, AmountLine(quantity, look), look);
}

void PopupPrizeUI::Show(SpritePtr image, Vec2 size, const BigInteger& quantity, const Look& look) {
  Present(std::move(image), size, AmountLine(quantity, look), look);
}

// Takes its own copy of the look, because the kind of reward decides some of it. Money always
// shows its amount, even if the caller asked to hide it, and the hours flag is set from the reward
// whatever the caller passed.
void PopupPrizeUI::Show(const RewardSO& reward, Look look) {
  if (reward.As<RewardMoneySO>()) {
    look.forceHideAmount = false;
    Show(reward.IconRewardPopUp(), reward.IconRewardPopUpSize(), reward.BigIntegerAmount(), look);
  } else {
    look.isHourlyRemoveAds = reward.As<RewardHourlyNoAdsSO>() != nullptr;
    Show(reward.IconRewardPopUp(), reward.IconRewardPopUpSize(), reward.Amount(), look);
  }
}

void PopupPrizeUI::Present(SpritePtr image, Vec2 size, const std::string& amount,
                           const Look& look) {
  SetActive(true);
  // With the amount hidden, a reward of hours is laid out like any other prize, with the picture
  // in its usual place and size.
  const bool showsHours = look.isHourlyRemoveAds && !amount.empty();
  SetImage(std::move(image), size, showsHours);
  quantityText->SetActive(!showsHours && !amount.empty());
  noAdsQuantity->SetActive(showsHours);
  (showsHours ? noAdsQuantity : quantityText)->SetText(amount);
  // Without the animation the target scale is not applied, and the cell keeps the scale it has.
  if (look.withScaleInAnim) TweenShortcuts::ScaleIn(*this, ui::PopInSeconds, look.targetScale);
}

// Uses the ordinary layout and writes the quantity as it is, so 0 reads "x0". It leaves the
// labels' visibility alone.
void PopupPrizeUI::Set(SpritePtr image, Vec2 size, int quantity) {
  SetImage(std::move(image), size, false);
  quantityText->SetText("x" + ToText(quantity));
}

void PopupPrizeUI::SetImage(SpritePtr image, Vec2 size, bool isHourlyRemoveAds) {
  Node& picture = prizeImage->GetNode();
  const float scale = isHourlyRemoveAds ? NoAdsScale : 1;
  picture.SetActive(image != nullptr);
  // The limit is divided by the scale that follows: at 1.9 the size may be about 103, which shows
  // as 196 again. Without the division the enlarged picture could outgrow its room.
  picture.SetSize(Min(size, PictureRoom / scale));
  picture.SetScale(scale);
  picture.SetAnchoredPosition(isHourlyRemoveAds ? NoAdsPlace : PicturePlace);
  prizeImage->SetSprite(std::move(image));
}

void PopupPrizeUI::Reset() {
  for (const Ref<Text>& text : {textConverted, quantityText, noAdsQuantity}) {
    // Animations are ended before the scale is set, or a running one could overwrite it
    // afterwards.
    CompleteAndKillTweens(text);
    text->GetNode().SetScale(1);
  }
  CompleteAndKillTweens(*this);
  GetNode().SetScale(1);
  textConverted->SetActive(false);
  particleRayGo->SetActive(false);
  quantityText->SetFontSize(AmountFontSize);
  quantityText->GetNode().SetAnchoredPosition(AmountPlace);
  Hide();
}

void PopupPrizeUI::UpdateQuantity(int quantity) { PopQuantity(ToText(quantity)); }

void PopupPrizeUI::UpdateQuantity(const RewardSO& reward) {
  // The new amount goes to the ordinary label, so the one for hours must not stay beside it.
  noAdsQuantity->SetActive(false);
  PopQuantity(reward.As<RewardMoneySO>() ? ToText(reward.BigIntegerAmount())
                                         : ToText(reward.Amount()));
}

void PopupPrizeUI::PopQuantity(const std::string& amount) {
  quantityText->SetText("x" + amount);
  TweenShortcuts::ScaleIn(quantityText, ui::PopInSeconds);
}

// The offset is added to the present position, so repeated calls add up until Reset puts the label
// back.
void PopupPrizeUI::UpdateQuantityTextSizeAndPosition(float fontSize, Vec2 addedPosition) {
  Node& label = quantityText->GetNode();
  quantityText->SetFontSize(fontSize);
  label.SetLocalPosition(label.LocalPosition() + addedPosition);
}

// The names given to the parts here are the ones the last step looks up to fill the cell's
// references, so a rename has to be made in both places.
ui::Element PopupPrize(std::string name) {
  using namespace ui;
  const Element body = Stack{
      Rays(520).Name("particleRayGo").Hidden(),
      Card({}, tone::Paper).Fill(),
      Symbol("glow", 250, palette::Gold.WithAlpha(0.55f)).CenteredAt(anchor::Center, PicturePlace),
      Picture(nullptr, PictureRoom).Name("prizeImage").CenteredAt(anchor::Center, PicturePlace),
      AmountLabel("quantityText", AmountPlace),
      AmountLabel("noAdsQuantity", NoAdsAmountPlace).Hidden(),
      Line("Converted", style::Body.On(tone::Green))
          .Name("textConverted")
          .Size(300, 72)
          .CenteredAt(anchor::Top)
          .Hidden(),
  };
  return Fitted(PopupPrizeSize, body).Name(std::move(name)).Do([](Node& node) {
    PopupPrizeUI& cell = node.Add<PopupPrizeUI>();
    cell.quantityText = PartOf(node, "quantityText").Get<Text>();
    cell.noAdsQuantity = PartOf(node, "noAdsQuantity").Get<Text>();
    cell.prizeImage = PartOf(node, "prizeImage").Get<Image>();
    cell.textConverted = PartOf(node, "textConverted").Get<Text>();
    cell.particleRayGo = PartOf(node, "particleRayGo");
  });
}

void PrizeCells::Clear() {
  // Cells past the shown count were never used or have been reset already.
  for (size_t index = 0; index < shown; ++index) cells[index]->Reset();
  shown = 0;
}

// After three cells and a Clear, two calls refill the first two and the third stays hidden. The
// parent matters only when a cell is built: a reused one stays where it was, so one PrizeCells
// should keep to one parent.
PopupPrizeUI& PrizeCells::Add(Node& parent) {
  if (shown == cells.size()) {
    // Building appends the new cell to the list, which makes the index in the return statement
    // valid.
    PopupPrize().Into(cells).Build(parent);
  } else {
    cells[shown]->SetActive(true);
  }
  return *cells[shown++];
}

}  // namespace peel
