/*
 * Reads the test store's prices from JSON and looks them up by matching product ids against
 * patterns in the order of the file.
 */
#include "platform/local/store/price_list.h"

#include <fmt/core.h>
#include <fnmatch.h>

namespace peel {
namespace {

PriceEntry ReadEntry(const JsonReader& data) {
  data.AllowOnly({"match", "title", "cents", "period"});
  PriceEntry entry{data["match"].Text(), data["title"].Text(), data["cents"].Int(1, INT32_MAX)};
  // Without a period the entry keeps the default, a month.
  if (const JsonReader period = data["period"]; period.IsPresent()) {
    entry.period = period.OneOf<BillingPeriod>(
        {{"week", BillingPeriod::Week}, {"month", BillingPeriod::Month}});
  }
  return entry;
}

}  // namespace

PriceList::PriceList(const JsonReader& data)
    : currency(data["currency"].Text()), symbol(data["symbol"].Text()) {
  for (const JsonReader& entry : data["products"].Items()) entries.push_back(ReadEntry(entry));
}

const PriceEntry* PriceList::Find(const std::string& productId) const {
  for (const PriceEntry& entry : entries) {
    // The first fit wins, so a narrow pattern such as "gems_*" has to stand before "*".
    if (fnmatch(entry.pattern.c_str(), productId.c_str(), 0) == 0) return &entry;
  }
  return nullptr;
}

std::string PriceList::Format(int cents) const {
  // Two digits for the cents: 1905 gives 19.05, where plain division would print 19.5.
  return fmt::format("{}{}.{:02}", symbol, cents / 100, cents % 100);
}

}  // namespace peel
