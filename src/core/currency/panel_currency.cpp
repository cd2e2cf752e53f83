/*
 * Polls the balance once a frame and rewrites the text when the number changes.
 */
#include "core/currency/panel_currency.h"

#include "core/framework/extensions.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace peel {

void PanelCurrency::OnStart() {
  if (!image) image = GetNode().FindInChildren<Image>();
  Update();
}

void PanelCurrency::Update() {
  if (!valueText) return;
  // With a balance of 500 and 120 in flight, it shows 380.
  const int64_t shown = SaturatingSubtract(GetCurrentValue(), valueToBeAdded);
  if (std::exchange(lastValue, shown) != shown) valueText->SetText(Extensions::Format(shown));
}

}  // namespace peel
