/*
 * Flies currency icons to a counter and checks its text, the amount still owed and the callbacks.
 * Purse stands in for the player's balance. Earn raises that balance first and then launches the
 * icons, so the counter shows the old figure until they land.
 */
#include "core/currency/currency_counter.h"
#include "core/currency/currency_effect_controller.h"
#include "core/player/user_data_hooks.h"
#include "core/theme/art.h"
#include "engine/render/camera.h"
#include "support/ui_test.h"

namespace peel {
namespace {

struct Purse : PanelCurrency {
  std::string_view CurrencyId() const override { return currency; }
  int64_t GetCurrentValue() const override { return balance; }

  std::string currency = "Key";
  int64_t balance = 1000;
};

class CurrencyFlight : public UiTest {
 protected:
  CurrencyFlight() {
    ui::CurrencyCounter<Purse>("keys", "key").At(ui::anchor::TopRight).Into(purse).Build(root);
  }

  void Earn(int count) {
    purse->balance += count;
    // onSequenceComplete is heard for each icon that lands, onComplete once for the whole flight.
    effects.SpawnCurrency(count, {100, 100}, purse,
                          {.onComplete = {&scene, [this] { ++completions; }},
                           .onSequenceComplete = {&scene, [this] { ++landings; }}});
  }
  int IconsOnScreen() const { return effects.GetNode().ChildCount(); }

  CurrencyEffectController& effects = AddCurrencyEffects(scene);
  Ref<Purse> purse;
  int landings = 0;
  int completions = 0;
};

TEST_F(CurrencyFlight, TheCounterClimbsAsIconsLandAndEndsOnTheBalance) {
  // The icons share the amount equally and the rest waits in valueToBeAdded until the end: 47 is 5
  // icons of 9 with 2 over, 201 is 25 icons of 8 with 1 over.
  const struct {
    int count, icons, remainder;
    const char* end;
  } cases[] = {
      {7, 7, 0, "1,007"}, {47, 5, 2, "1,047"}, {150, 15, 0, "1,150"}, {201, 25, 1, "1,201"}};
  for (const auto& each : cases) {
    landings = completions = 0;
    purse->balance = 1000;
    Earn(each.count);
    RunSeconds(0.2);
    EXPECT_EQ(IconsOnScreen(), each.icons);
    EXPECT_EQ(purse->valueText->GetText(), "1,000");

    // The cap of 120 frames makes a lost icon fail the test instead of hanging it.
    for (int frame = 0; landings < each.icons && frame < 120; ++frame) RunFrames();
    EXPECT_EQ(purse->valueToBeAdded, each.remainder);
    EXPECT_EQ(completions, 0);
    RunFrames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(purse->valueText->GetText(), each.end);
    EXPECT_EQ(IconsOnScreen(), 0);
  }
}

TEST_F(CurrencyFlight, IconsReachACounterOnACameraCanvas) {
  scene.AddChild("camera").Add<Camera>();
  canvas.SetMode(CanvasMode::Camera);
  Earn(1);
  const Ref<Node> icon = effects.GetNode().Child(0);
  Vec2 lastSeen(0);
  // The reference empties when the icon is destroyed, so lastSeen keeps the place it had one frame
  // earlier.
  for (int frame = 0; icon && frame < 120; ++frame, RunFrames()) lastSeen = MiddleOf(icon);
  EXPECT_TRUE(IsNear(lastSeen, MiddleOf(purse->marker), 0.2f));
}

TEST_F(CurrencyFlight, NothingFliesWithoutAnAmountAnEntryOrACounter) {
  Earn(0);
  purse->currency = "Marble";
  Earn(5);
  EXPECT_EQ(purse->valueToBeAdded, 0);
  EXPECT_EQ(IconsOnScreen(), 0);

  purse->currency = "Key";
  Earn(5);
  RunSeconds(0.35);
  purse->GetNode().Destroy();
  RunSeconds(1);
  EXPECT_FALSE(effects.Flights().IsFlying());
  EXPECT_EQ(IconsOnScreen(), 0);
  EXPECT_EQ(completions, 0);
}

TEST_F(CurrencyFlight, CallbacksMayStartAndEndFlights) {
  auto& flights = effects.GetNode().Get<CurrencyFlights>();
  // Runs inside a landing. CompleteAll ends the outer flight and Earn(3), while Earn(2) lands by
  // itself later. That makes two completions, as the outer flight counts none.
  const auto interfere = [&] {
    Earn(3);
    flights.CompleteAll();
    Earn(2);
  };
  effects.SpawnCurrency(9, {0, 0}, purse, {.onSequenceComplete = {&scene, interfere}});
  RunSeconds(3);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(purse->valueToBeAdded, 0);
  EXPECT_EQ(IconsOnScreen(), 0);
}

TEST_F(CurrencyFlight, KeysFlyAsGemsInTheLinearFlow) {
  // The hooks are shared beyond this test, so the old one goes back before anything is checked.
  const auto hook = std::exchange(UserDataHooks::Get().isLinearFtueEnabled, [] { return true; });
  Earn(1);
  UserDataHooks::Get().isLinearFtueEnabled = hook;
  EXPECT_EQ(effects.GetNode().Child(0).Get<Image>().GetSprite(), ui::IconSprite("gem-stone"));
}

}  // namespace
}  // namespace peel
