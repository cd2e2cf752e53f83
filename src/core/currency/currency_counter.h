#pragma once

#include "core/currency/panel_currency.h"
#include "core/kit/panels.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace peel::ui {

/// A Counter whose amount is kept by a `Panel`, and whose icon is what flights aim at.
template <std::derived_from<PanelCurrency> Panel>
Element CurrencyCounter(std::string name, std::string_view icon) {
  return Counter(std::move(name), icon).Do([](Node& node) {
    PanelCurrency& panel = node.Add<Panel>();
    panel.valueText = PartOf(node, "label").Get<Text>();
    panel.marker = PartOf(node, "icon");
    panel.image = panel.marker->Get<Image>();
  });
}

}  // namespace peel::ui
