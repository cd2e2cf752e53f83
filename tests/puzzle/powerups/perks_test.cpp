/*
 * Checks the perks that an equipped souvenir gives during a level: boosters, cash, returned hints
 * and a longer or shorter compass. Each test equips a souvenir with counts saved just below a
 * threshold, then places a sticker or uses a power-up to cross it. Grants are checked in the saved
 * data at once, and in the widgets after a wait, because the display follows later.
 */
#include "collections/gacha_collections_controller.h"
#include "core/kit/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_ui/special_item/special_item_in_game_ui.h"
#include "puzzle/powerups/powerup_test.h"

namespace peel {
namespace {

class SouvenirPerks : public PowerupTest {
 protected:
  /// Starts the level anew with that souvenir, and with these counts saved for it.
  void Equip(SpecialItemType type, PerksInfo counts = {}) {
    GachaCollectionsController& collections = *GachaCollectionsController::Instance();
    const auto item = collections.SpecialItemInstances().at(type);
    collections.EquipSpecialItem(item);
    // Counts saved under another souvenir's id are reset when the level starts. Filling in the id
    // of the equipped one keeps them, unless a test names a different id on purpose.
    if (counts.lastEquippedSpecialItemId.empty()) counts.lastEquippedSpecialItemId = item->data.id;
    // Must come before Open, which starts the level from these saved counts.
    UserData::SetPerksInfo(counts);
    Open(LevelMode::Normal, 1);
    RunSeconds(0.5);
  }

  static Node& WidgetPart(std::string_view name) {
    return ui::PartOf(Hud().SpecialItemWidget()->GetNode(), name);
  }
  static float Fill() { return WidgetPart("imageFillBar").Get<Image>().FillAmount(); }
  static std::string Badge(PowerupType type) {
    return std::string(ui::PartOf(ButtonOf(type), "textAmount").Get<Text>().GetText());
  }
};

TEST_F(SouvenirPerks, TheHotDogsBoosterIsGrantedAtOnceAndShownWhenItLands) {
  Equip(SpecialItemType::Hotdog, {.placedStickerCount = 58, .nextBoosterReward = 1});
  Place(0);
  // The bar fills over 60 stickers, so 58 saved and one placed give 59 / 60; the next drop
  // completes it.
  EXPECT_FLOAT_EQ(Fill(), 59 / 60.0f);
  Place(1);
  EXPECT_EQ(UserData::Powerup(PowerupType::Compass), Stock + 1);
  EXPECT_EQ(UserData::LoadPerksInfo().placedStickerCount, 0);
  RunSeconds(1.5);
  EXPECT_EQ(Fill(), 0);
  // The compass is already in the saved stock, but the badge keeps the old number until the flying
  // reward lands.
  EXPECT_EQ(Badge(PowerupType::Compass), "3");
  RunSeconds(0.5);
  EXPECT_EQ(Badge(PowerupType::Compass), "4");

  const BigInteger fortune = BigInteger::Pow(2, 40) * 20;
  // One twentieth is taken off and the rest rounded down: 9.5 becomes 9. The second amount divides
  // evenly and is far beyond 32 bits.
  EXPECT_EQ(Game().Perks().HandleReduceCashPerStickerPerk(10), 9);
  EXPECT_EQ(Game().Perks().HandleReduceCashPerStickerPerk(fortune), fortune / 20 * 19);
}

TEST_F(SouvenirPerks, AnUnknownBoosterGrantsNothingAndAnotherSouvenirStartsOver) {
  Equip(SpecialItemType::Hotdog, {.placedStickerCount = 59, .nextBoosterReward = 77});
  Place(0);
  // The 60th sticker makes a reward due, but 77 names no booster, so the total stays at 9. A valid
  // next reward is chosen all the same.
  EXPECT_EQ(UserData::TotalPowerup(), 3 * Stock);
  EXPECT_NE(Game().Perks().NextBoosterReward(), PowerupType::None);

  Equip(SpecialItemType::Teapot, {.lastEquippedSpecialItemId = "hotdog", .placedStickerCount = 20});
  EXPECT_EQ(UserData::LoadPerksInfo().placedStickerCount, 0);
}

TEST_F(SouvenirPerks, TheTeapotPaysOnceAndTheCrabGivesAHintBack) {
  Equip(SpecialItemType::Teapot, {.placedStickerCount = 24});
  const BigInteger before = UserData::Money();
  Place(0);
  RunSeconds(4);
  // The 25th sticker triggers the payment. The four seconds leave room for a second one, which
  // would spoil this sum.
  EXPECT_EQ(UserData::Money() - before, 100 + 10);

  Equip(SpecialItemType::ChiliCrab, {.hintUsedCount = 7});
  Use(PowerupType::Hint);
  EXPECT_TRUE(Game().Hint().IsActive());
  // The eighth hint is spent and given back, so the stock is unchanged although the hint is
  // running, and the count starts again from 0.
  EXPECT_EQ(UserData::Powerup(PowerupType::Hint), Stock);
  EXPECT_EQ(UserData::LoadPerksInfo().hintUsedCount, 0);
}

TEST_F(SouvenirPerks, ThePerfumeLengthensTheCompassAndTheKitsuneShortensIt) {
  Equip(SpecialItemType::Kitsune);
  Use(PowerupType::Compass);
  EXPECT_NEAR(Game().Compass().PowerupCompassTimer(), 13, 0.1);

  Equip(SpecialItemType::Perfume);
  Use(PowerupType::Compass);
  // Three seconds more than the usual 15, as the label says; the Kitsune above takes two away. The
  // tolerance allows for the frames that pass during the tap.
  EXPECT_NEAR(Game().Compass().PowerupCompassTimer(), 18, 0.1);
  RunSeconds(1);
  EXPECT_TRUE(Hud().TextCompassAdditionalDur()->IsActiveInHierarchy());
  EXPECT_EQ(Hud().TextCompassAdditionalDur()->GetText(), "+3 second");
  EXPECT_TRUE(WidgetPart("particleRay").IsActive());
  RunSeconds(18);
  EXPECT_FALSE(Hud().TextCompassAdditionalDur()->IsActiveInHierarchy());
  EXPECT_FALSE(WidgetPart("particleRay").IsActive());
}

}  // namespace
}  // namespace peel
