/*
 * Builds and fills one reward row: an icon, an "x" and an amount. PackItem makes the nodes and
 * hands them to the component, whose setters use them unchecked, so a row has to come from there.
 * The two SetPackItem overloads differ only in the type of the amount.
 */
#include "store/cards/iap_pack_item.h"

#include "core/kit/kit.h"
#include "core/util/number_format.h"
#include "economy/counters/key_currency_ui_controller.h"

namespace peel {
namespace {

constexpr Vec2 IconRoom{120};
constexpr float TallestIcon = 160;

}  // namespace

ui::Element PackItem() {
  using namespace ui;
  return Row{Stack{Picture(nullptr, IconRoom).Name("icon").At(anchor::Center)}.Size(IconRoom),
             Line("x", style::Body).Name("stackIcon"), Line("", style::Heading).Name("amountText")}
      .Name("packItem")
      .Gap(space::Tiny)
      .Do([](Node& node) {
        auto& item = node.Add<IAPPackItem>();
        item.icon = PartOf(node, "icon").Get<Image>();
        item.stackIcon = PartOf(node, "stackIcon");
        item.amountText = PartOf(node, "amountText").Get<Text>();
      });
}

void IAPPackItem::SetPackItem(SpritePtr sprite, Vec2 size, int amount, bool nativeSize,
                              bool isUsingKMB) {
  SetIcon(std::move(sprite), size, nativeSize);
  // An amount of 0 or less hides the "x", though its text is still written.
  SetAmount(Utils::GetTextAmount(int64_t{amount}, isUsingKMB), amount > 0);
}

void IAPPackItem::SetPackItem(SpritePtr sprite, Vec2 size, const BigInteger& amount,
                              bool nativeSize, bool isUsingKMB) {
  SetIcon(std::move(sprite), size, nativeSize);
  SetAmount(Utils::GetTextAmount(amount, isUsingKMB), amount > 0);
}

void IAPPackItem::SetIcon(SpritePtr sprite, Vec2 size, bool nativeSize) {
  icon->SetSprite(std::move(sprite));
  Node& node = icon->GetNode();
  if (KeyCurrencyUIController::IsLinearFtueEnabled()) {
    node.SetSize(size);
  } else if (nativeSize) {
    icon->SetNativeSize();
  }
  // Has to follow the sizing above, as it judges the new height. At the default scale a 200-high
  // icon is drawn 100 high, while one of exactly 160 stays whole. The scale of 1 also undoes an
  // earlier tall icon's.
  node.SetScale(node.Size().y > TallestIcon ? preferredScale : Vec2(1));
}

void IAPPackItem::SetAmount(std::string text, bool isPositive) {
  amountText->SetText(std::move(text));
  stackIcon->SetActive(isPositive);
}

}  // namespace peel
