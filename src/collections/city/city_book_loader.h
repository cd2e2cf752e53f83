#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace peel {

class BookBuilding;
class Node;
struct CityBookTemplate;

/// The city book "Items/" + `templateName`, from the game's own content or else from its
/// downloaded bundle. None when neither has it, or it cannot be read.
std::optional<CityBookTemplate> ReadCityBook(const std::string& templateName);

/// Builds that book below `parent`. When `costs` is not empty they replace every building's own,
/// and a book whose buildings do not have one level for each is refused. Null on any failure, which
/// is logged.
BookBuilding* InstantiateCityBook(const std::string& templateName, Node& parent,
                                  std::span<const int> costs = {});

/// Builds a book that has been read.
BookBuilding& BuildCityBook(const CityBookTemplate& book, Node& parent);

/// What buying and raising every building of that book costs in all; none when it cannot be read.
std::optional<int64_t> CityBookCostSum(const std::string& templateName);

}  // namespace peel
