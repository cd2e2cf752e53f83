/*
 * Attaches the free prize to a scene graph in two separate calls. The first adds a node that holds
 * the controller, built from its JSON content, and on request the star cheat. The second builds
 * the prize popup and puts its controller on the popup's own node, then adds the tutorial popup
 * beside it.
 */
#include "economy/free_prize/free_prize_scene.h"

#include "core/kit/popup.h"
#include "core/player/user_data.h"
#include "economy/free_prize/free_prize_controller.h"
#include "economy/free_prize/free_prize_popup_ui_controller.h"
#include "economy/free_prize/free_prize_tutorial_popup_info_ui_controller.h"
#include "engine/base/json_reader.h"
#include "engine/input/input.h"

namespace peel {
namespace {

/// A developer's short cut to the next tier.
class StarCheat : public Component {
  static constexpr int Stars = 50;

  void Update() override {
    if (Input::Get().KeyPressed(Key::Backspace)) UserData::AddStarsCount(Stars);
  }
};

}  // namespace

void AddFreePrizeToMain(Node& root, bool developerTools) {
  Node& node = root.AddChild("FreePrizeController");
  node.Add<FreePrizeController>(JsonReader::LoadContent("economy/free_prize.json"));
  if (developerTools) node.Add<StarCheat>();
}

void AddFreePrizePopups(Node& root, bool showStarMultiplierButton) {
  // The view must be built first: the controller's node comes from it.
  const FreePrizeView view = BuildFreePrizeView(root, showStarMultiplierButton);
  view.popup->GetNode().Add<FreePrizePopupUIController>(view);
  FreePrizeTutorialPopupInfoUIController::AddTo(root);
}

}  // namespace peel
