#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace peel {

class BookBuilding;
class Node;

/// Builds the city book "Items/" + `templateName` below `parent`, from the game's own content or
/// else from its downloaded bundle. Null when neither has it, or it cannot be read.
BookBuilding* InstantiateCityBook(const std::string& templateName, Node& parent);

/// What buying and raising every building of that book costs in all; none when it cannot be read.
std::optional<int64_t> CityBookCostSum(const std::string& templateName);

}  // namespace peel
