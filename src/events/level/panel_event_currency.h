#pragma once

#include <string>

#include "core/currency/panel_currency.h"

namespace peel {

/// The target of an event level's stars. Its currency, named by the event's row, only chooses the
/// icon that flies there.
class PanelEventCurrency : public PanelCurrency {
 public:
  explicit PanelEventCurrency(std::string currencyId) : currencyId(std::move(currencyId)) {}

  std::string_view CurrencyId() const override { return currencyId; }
  int64_t GetCurrentValue() const override { return 1; }

 private:
  std::string currencyId;
};

}  // namespace peel
