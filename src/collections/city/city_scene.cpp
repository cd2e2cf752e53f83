/*
 * Puts the two city controllers on child nodes of their own and gives both the same CityRewards;
 * the early one also gets the upgrade costs, loaded from their file.
 */
#include "collections/city/city_scene.h"

#include "collections/city/building_controller.h"
#include "collections/city/city_early_controller.h"
#include "engine/base/json_reader.h"

namespace peel {

void AddCityEarlyToMain(Node& root) {
  root.AddChild("CityEarlyController")
      .Add<CityEarlyController>(JsonReader::LoadContent(UpgradeCosts::File), CityRewards::Get());
}

void AddCityToMenu(Node& root, Node& bookParent) {
  root.AddChild("BuildingController").Add<BuildingController>(bookParent, CityRewards::Get());
}

}  // namespace peel
