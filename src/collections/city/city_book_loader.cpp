#include "collections/city/city_book_loader.h"

#include "collections/city/book_building.h"

namespace peel {

BookBuilding* InstantiateCityBook(const std::string& /*templateName*/, Node& /*parent*/) {
  return nullptr;
}

std::optional<int64_t> CityBookCostSum(const std::string& /*templateName*/) { return {}; }

}  // namespace peel
