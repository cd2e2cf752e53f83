/*
 * Parses city books and refuses values that the city could not be built from. Parse fills the
 * records through their Describe methods, then runs CityTemplateCheck, which throws at the first
 * fault. The checker keeps the field and index it has reached, and Require puts them into the
 * message. RequireFits is a separate step, because the cost table comes from outside the book.
 */
#include "collections/city/city_book_template.h"

#include <cmath>

#include <fmt/format.h>

namespace peel {
namespace {

// Far beyond any real city, yet small enough that no sum of them overflows.
constexpr float LongestLength = 1000;
constexpr int HighestOrder = 4900;
constexpr size_t MostBuildings = 64;
constexpr size_t MostLevels = 64;

/// Refuses a template that would send the city out of range. Downloads can hold anything.
class CityTemplateCheck {
 public:
  CityTemplateCheck(const CityBookTemplate& book, std::string_view source)
      : book(book), source(source) {}

  void Run() {
    // The page comes first, while field is still empty, so that its faults are reported as those
    // of the city itself.
    RequireLength(book.size);
    Require(book.size.x > 0 && book.size.y > 0, "has no size");
    Require(!book.backgrounds.empty(), "has no background");
    Require(!book.stickerSets.empty() && book.stickerSets.size() <= MostBuildings,
            "has no buildings, or too many");
    Check("portrait", book.portrait);
    Check("landscape", book.landscape);
    field = "backgrounds";
    // Counts with the member index, not a local one, because Require reads it to name the faulty
    // element.
    for (index = 0; index < book.backgrounds.size(); ++index) {
      RequireLength(book.backgrounds[index].position);
      RequireOrder(book.backgrounds[index].sortingOrder);
    }
    field = "stickerSets";
    for (index = 0; index < book.stickerSets.size(); ++index) Check(book.stickerSets[index]);
  }

 private:
  void Check(std::string_view name, const CityFrameTemplate& frame) {
    field = name;
    RequireLength(frame.center);
    RequireLength(frame.size);
    // The layout divides by this size to find its scale, so zero must not get through.
    Require(frame.size.x > 0 && frame.size.y > 0, "has no size");
  }

  void Check(const StickerSetTemplate& building) const {
    RequireLength(building.foot);
    // RequireOrder alone would accept 0, which a background may have. A building needs 1 to 4900.
    Require(building.sortingOrder > 0, "is not above the page");
    RequireOrder(building.sortingOrder);
    Require(!building.stickerUpgrades.empty() && building.stickerUpgrades.size() <= MostLevels,
            "has no levels, or too many");
    for (const StickerUpgradeTemplate& level : building.stickerUpgrades) {
      Require(!level.sprite.empty(), "has a level without a picture");
      // A free level is allowed.
      Require(level.cost >= 0, "has a level of negative cost");
      RequireLength(level.position);
    }
  }

  void RequireLength(Vec2 length) const {
    // Negative positions down to -1000 pass. The test is phrased as what must hold, so a NaN,
    // which fails every such comparison, is refused.
    Require(std::abs(length.x) <= LongestLength && std::abs(length.y) <= LongestLength,
            "has a length out of range");
  }

  void RequireOrder(int order) const {
    Require(order >= 0 && order <= HighestOrder, "has a sorting order out of range");
  }

  void Require(bool holds, std::string_view fault) const {
    if (holds) return;
    if (field.empty()) throw DataError(fmt::format("{}: the city {}", source, fault));
    if (field == "portrait" || field == "landscape") {
      throw DataError(fmt::format("{}: {} {}", source, field, fault));
    }
    // A third building without levels, for example, gives the source followed by "stickerSets[2]
    // has no levels, or too many".
    throw DataError(fmt::format("{}: {}[{}] {}", source, field, index, fault));
  }

  // A reference and views, not copies: the checker may live only as long as the arguments of
  // Parse, where it lasts for one statement.
  const CityBookTemplate& book;
  std::string_view source;
  std::string_view field;
  size_t index = 0;
};

}  // namespace

CityBookTemplate CityBookTemplate::Parse(std::string_view json, std::string_view source) {
  CityBookTemplate book = FromJson<CityBookTemplate>(json, source);
  CityTemplateCheck(book, source).Run();
  return book;
}

void CityBookTemplate::RequireFits(std::span<const int> costs, std::string_view source) const {
  // The first building that differs ends the check: four levels against five costs throw. Empty
  // costs would refuse every parsed book, as each building has at least one level, so callers skip
  // this check when they have no costs.
  for (size_t index = 0; index < stickerSets.size(); ++index) {
    const size_t levels = stickerSets[index].stickerUpgrades.size();
    if (levels == costs.size()) continue;
    throw DataError(fmt::format("{}: stickerSets[{}] has {} levels where the cost table has {}",
                                source, index, levels, costs.size()));
  }
}

// Parse and Serialize both go by the names given here, so renaming one breaks books already
// written.
void StickerUpgradeTemplate::Describe(RecordFields& field) {
  field("sprite", sprite);
  field("position", position);
  field("cost", cost);
}

void StickerSetTemplate::Describe(RecordFields& field) {
  field("name", name);
  field("foot", foot);
  field("sortingOrder", sortingOrder);
  field("stickerUpgrades", stickerUpgrades);
}

void CityFrameTemplate::Describe(RecordFields& field) {
  field("center", center);
  field("size", size);
}

void CityBookTemplate::Describe(RecordFields& field) {
  field("size", size);
  field("backgrounds", backgrounds);
  field("stickerSets", stickerSets);
  field("portrait", portrait);
  field("landscape", landscape);
}

}  // namespace peel
