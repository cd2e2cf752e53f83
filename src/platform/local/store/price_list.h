#pragma once

#include <string>
#include <vector>

#include "engine/base/json_reader.h"

namespace peel {

enum class BillingPeriod { Week, Month };

/// What the test store charges for the products whose ids fit a pattern.
struct PriceEntry {
  std::string pattern;  ///< "*" stands for any text.
  std::string title;
  int cents = 0;
  BillingPeriod period = BillingPeriod::Month;  ///< Subscriptions only.
};

/// The test store's side of the catalogue. A product without an entry is not for sale.
class PriceList {
 public:
  explicit PriceList(const JsonReader& data);

  /// The first entry that fits, or null.
  const PriceEntry* Find(const std::string& productId) const;
  const std::string& Currency() const { return currency; }
  /// Such as "$1.99".
  std::string Format(int cents) const;

 private:
  std::string currency;
  std::string symbol;
  std::vector<PriceEntry> entries;
};

}  // namespace peel
