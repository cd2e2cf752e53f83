#include "collections/city/city_book_loader.h"

#include "collections/city/book_building.h"
#include "collections/city/city_book_template.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "platform/bundle.h"
#include "platform/bundle_service.h"
#include "puzzle/board/book_template.h"

namespace peel {

std::optional<CityBookTemplate> ReadCityBook(const std::string& templateName) {
  const std::string address = std::string(BookTemplate::Folder) + templateName;
  const std::string file = address + std::string(BookTemplate::Extension);
  try {
    if (Assets::Get().Has(file)) return CityBookTemplate::Parse(Assets::Get().Read(file), file);
    return CityBookTemplate::Parse(BundleService::Get().Load(address).At(file), file);
  } catch (const std::exception& error) {
    LogWarning("The city book {} cannot be read: {}", templateName, error.what());
    return std::nullopt;
  }
}

BookBuilding& BuildCityBook(const CityBookTemplate& book, Node& parent) {
  Node& node = parent.AddChild("BookBuilding");
  BookBuilding& city = node.Add<BookBuilding>();
  city.SetMainBackgroundSize(book.size);
  for (const StickerSetTemplate& set : book.stickerSets) {
    std::vector<BookBuilding::StickerUpgrade> levels;
    for (const StickerUpgradeTemplate& level : set.stickerUpgrades) {
      levels.push_back({level.sprite, level.cost});
    }
    city.AddBuilding(node.AddChild(set.name), std::move(levels));
  }
  return city;
}

BookBuilding* InstantiateCityBook(const std::string& templateName, Node& parent,
                                  std::span<const int> costs) {
  const std::optional<CityBookTemplate> book = ReadCityBook(templateName);
  if (!book) return nullptr;
  if (!costs.empty()) {
    try {
      book->RequireFits(costs, templateName);
    } catch (const std::exception& error) {
      LogWarning("{}", error.what());
      return nullptr;
    }
  }
  BookBuilding& city = BuildCityBook(*book, parent);
  if (!costs.empty()) city.ReplaceCosts(costs);
  return &city;
}

std::optional<int64_t> CityBookCostSum(const std::string& templateName) {
  const std::optional<CityBookTemplate> book = ReadCityBook(templateName);
  if (!book) return std::nullopt;
  int64_t sum = 0;
  for (const StickerSetTemplate& set : book->stickerSets) {
    for (const StickerUpgradeTemplate& level : set.stickerUpgrades) sum += level.cost;
  }
  return sum;
}

}  // namespace peel
