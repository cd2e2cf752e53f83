/*
 * Finds a city book, reads it and turns it into nodes. The functions that take a template name
 * share Read, which reports each failure as an empty result; only InstantiateCityBook asks it for
 * the atlas. That function checks the costs, lets BuildCityBook create the buildings, and then
 * adds the layout that draws them.
 */
#include "collections/city/city_book_loader.h"

#include "collections/city/book_building.h"
#include "collections/city/city_book_template.h"
#include "collections/city/city_book_view.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "platform/bundle.h"
#include "platform/bundle_service.h"
#include "puzzle/board/book_template.h"

namespace peel {

namespace {

struct ReadBook {
  CityBookTemplate book;
  AtlasPtr atlas;
};

std::optional<ReadBook> Read(const std::string& templateName, bool withAtlas) {
  const std::string address = std::string(BookTemplate::Folder) + templateName;
  const std::string file = address + std::string(BookTemplate::Extension);
  try {
    // The game's own copy wins. If it is present but broken, the error ends the read, and the
    // bundle is not tried instead.
    if (Assets::Get().Has(file)) {
      return ReadBook{CityBookTemplate::Parse(Assets::Get().Read(file), file),
                      withAtlas ? Assets::Get().LoadAtlas(address) : nullptr};
    }
    const Bundle bundle = BundleService::Get().Load(address);
    return ReadBook{
        CityBookTemplate::Parse(bundle.At(file), file),
        withAtlas ? Atlas::Parse(bundle.At(address + std::string(Atlas::Extension))) : nullptr};
  } catch (const std::exception& error) {
    LogWarning("The city book {} cannot be read: {}", templateName, error.what());
    return std::nullopt;
  }
}

}  // namespace

std::optional<CityBookTemplate> ReadCityBook(const std::string& templateName) {
  std::optional<ReadBook> read = Read(templateName, false);
  if (!read) return std::nullopt;
  return std::move(read->book);
}

BookBuilding& BuildCityBook(const CityBookTemplate& book, Node& parent) {
  Node& node = parent.AddChild("BookBuilding");
  // Stretches the city over its whole parent, whose size therefore decides the scale of the page.
  node.SetAnchors(Vec2(0), Vec2(1));
  node.SetOffsets(Vec2(0), Vec2(0));
  BookBuilding& city = node.Add<BookBuilding>();
  city.SetMainBackgroundSize(book.size);
  // Keep the book's order: the layout uses one index for both the template's sets and the city's.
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
  std::optional<ReadBook> read = Read(templateName, true);
  if (!read) return nullptr;
  // Checked before anything is built, so a refused book leaves no node below the parent.
  if (!costs.empty()) {
    try {
      read->book.RequireFits(costs, templateName);
    } catch (const std::exception& error) {
      LogWarning("{}", error.what());
      return nullptr;
    }
  }
  BookBuilding& city = BuildCityBook(read->book, parent);
  // Replaces the costs before the layout connects its buttons to the buildings. The template keeps
  // its own costs.
  if (!costs.empty()) city.ReplaceCosts(costs);
  // The book and the atlas are moved into the layout, so nothing after this may use them.
  city.GetNode()
      .Add<CityBookLayout>(std::move(read->book), std::move(read->atlas))
      .Build(city, !costs.empty());
  return &city;
}

std::optional<int64_t> CityBookCostSum(const std::string& templateName) {
  const std::optional<CityBookTemplate> book = ReadCityBook(templateName);
  if (!book) return std::nullopt;
  // Summed in 64 bits, since many int costs may exceed an int. Five buildings of five levels at
  // 100 each give 2500.
  int64_t sum = 0;
  for (const StickerSetTemplate& set : book->stickerSets) {
    for (const StickerUpgradeTemplate& level : set.stickerUpgrades) sum += level.cost;
  }
  return sum;
}

}  // namespace peel
