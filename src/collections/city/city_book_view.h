#pragma once

#include "collections/city/city_book_template.h"
#include "engine/assets/atlas.h"
#include "engine/scene/node.h"

namespace peel {

class BookBuilding;

/// Draws a city book over its parent: the page fitted to the frame of the screen's orientation,
/// each building's picture at its level, and its upgrade button at its foot.
class CityBookLayout : public Component {
 public:
  CityBookLayout(CityBookTemplate book, AtlasPtr atlas)
      : book(std::move(book)), atlas(std::move(atlas)) {}

  /// Builds the pictures and buttons of every building of `city`, in the book's order; with
  /// `showsBar` each button shows a bar of its progress, else a light for each level.
  void Build(BookBuilding& city, bool showsBar);

 protected:
  void OnRectChanged() override { Layout(); }

 private:
  struct Placed {
    Ref<Node> node;
    Vec2 center{0};
    Vec2 size{0};
  };

  void Layout();
  void ShowLevel(size_t building);
  /// The burst and the punch of a purchase or an upgrade.
  void PlayUpgrade(size_t building);

  CityBookTemplate book;
  AtlasPtr atlas;
  Ref<BookBuilding> city;
  std::vector<Placed> backgrounds;
  std::vector<Placed> buildings;
  std::vector<Placed> buttons;
  float buttonReach = 0;
};

}  // namespace peel
