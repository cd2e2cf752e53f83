/*
 * Turns the content's card data into a GachaCatalogue and refuses data that breaks the rules the
 * album builds on. One SetReader goes through all the sets, so its checks for duplicates reach
 * across them. The upgrade costs follow, and the numbers of sets and of costs are checked last,
 * when both lists are complete.
 */
#include "collections/cards/gacha_config_so.h"

#include <set>

#include "engine/assets/assets.h"
#include "engine/base/json_reader.h"

namespace peel {
namespace {

// Also keeps sums small: five upgrade entries of at most a million points add up to five million,
// well within an int.
constexpr int LargestValue = 1'000'000;
// Serves both as the highest city level and as the number of sets required.
constexpr int CityCount = 5;

// Failing on the reader of the name ties the error to the field that holds it, and stops a missing
// icon from going on as a null sprite.
SpritePtr ReadIcon(const JsonReader& name) {
  SpritePtr sprite = Assets::Get().FindSprite("icons/" + name.Text());
  if (!sprite) name.Fail("must be the name of an icon");
  return sprite;
}

// Each perk is optional and counts as 0 when absent. A misspelt field would look just like an
// absent one, which is why unknown names are refused first.
Perks ReadPerks(const JsonReader& data) {
  data.AllowOnly({"cashAmount", "placedStickerCount", "offlineMinute", "moneyAmountPerMinute",
                  "getBoosterPlacedStickerCount", "extraHintUsedHintCount", "addCompassTimer",
                  "reduceMoneyPerStickerPercentage", "reduceCompassTimer"});
  const auto count = [&](std::string_view field) {
    return data[field].IsPresent() ? data[field].Int(0, LargestValue) : 0;
  };
  const auto fraction = [&](std::string_view field) {
    return data[field].IsPresent() ? data[field].Float(0, 100) : 0;
  };
  return {{.bonusCashStickerPlaced = {count("cashAmount"), count("placedStickerCount")},
           .getMoneyOffline = {count("offlineMinute"), count("moneyAmountPerMinute")},
           .getBoosterPlacedStickerCount = count("getBoosterPlacedStickerCount"),
           .extraHintUsedHintCount = count("extraHintUsedHintCount"),
           .addCompassTimer = fraction("addCompassTimer")},
          {.reduceMoneyPerStickerPercentage = fraction("reduceMoneyPerStickerPercentage"),
           .reduceCompassTimer = fraction("reduceCompassTimer")}};
}

/// Reads sets, and refuses whatever must be unique among them and is not.
class SetReader {
 public:
  // The order matters: the levels are read before the souvenir, which copies them, the souvenir
  // before the theme, which shares its icon, and the theme before the cards, which take its tone.
  GachaConfigSO Read(const JsonReader& data) {
    GachaConfigSO set;
    set.title = data["title"].Text();
    set.cityLevel = Unique("city", data["cityLevel"]).Int(1, CityCount);
    set.linearLevel = Unique("linear", data["linearLevel"]).Int(1, LargestValue);
    set.specialItemSO = ReadItem(data["specialItem"], set);
    set.cityTheme = {.cityIcon = ReadIcon(data["cityIcon"]),
                     .iconSpecialItem = set.specialItemSO.icon,
                     .tone = data["tone"].OneOf<ui::Tone>({{"orange", ui::tone::Orange},
                                                           {"plum", ui::tone::Plum},
                                                           {"red", ui::tone::Red},
                                                           {"sky", ui::tone::Sky},
                                                           {"green", ui::tone::Green}})};
    for (const JsonReader& card : data["cards"].Items()) {
      // Each card gets its own copy of the set's levels and tone, so code that holds only a card
      // can find its set and paint it.
      set.cardCollectionSOList.push_back({Unique("card", card["id"]).Text(), card["name"].Text(),
                                          ReadIcon(card["icon"]), set.cityLevel, set.linearLevel,
                                          set.cityTheme.tone});
    }
    // CardAlbum calls a set complete when the cards held equal CardCount, so any other size would
    // break that test.
    if (set.cardCollectionSOList.size() != GachaConfigSO::CardCount) {
      data["cards"].Fail("must hold nine cards");
    }
    return set;
  }

 private:
  SpecialItemSO ReadItem(const JsonReader& data, const GachaConfigSO& set) {
    using enum SpecialItemType;
    return {.id = Unique("item", data["id"]).Text(),
            .displayName = data["name"].Text(),
            .icon = ReadIcon(data["icon"]),
            .type = Unique("type", data["type"])
                        .OneOf<SpecialItemType>({{"Hotdog", Hotdog},
                                                 {"Perfume", Perfume},
                                                 {"Kitsune", Kitsune},
                                                 {"Teapot", Teapot},
                                                 {"ChiliCrab", ChiliCrab}}),
            .cityLevel = set.cityLevel,
            .linearLevel = set.linearLevel,
            .basePerks = ReadPerks(data["basePerks"])};
  }

  // Remembers the kind together with the value as text. A second set with city level 3 fails to
  // insert ("city", "3") and is refused, while a card and a souvenir may share an id, as their
  // kinds differ. An absent value is not recorded and is handed back as it is.
  JsonReader Unique(const std::string& kind, const JsonReader& value) {
    if (value.IsPresent() && !taken.emplace(kind, value.Dump()).second) value.Fail("is used twice");
    return value;
  }

  std::set<std::pair<std::string, std::string>> taken;
};

}  // namespace

GachaCatalogue GachaCatalogue::Read(const JsonReader& data) {
  GachaCatalogue catalogue;
  // Shared by all sets; a new reader for each would forget the ids and levels taken by those
  // before it.
  SetReader reader;
  for (const JsonReader& set : data["sets"].Items()) catalogue.sets.push_back(reader.Read(set));
  for (const JsonReader& upgrade : data["upgrades"].Items()) {
    // Entry 0 only counts towards the total; every level-up takes at least one point.
    const int least = catalogue.upgradeConfigs.empty() ? 0 : 1;
    catalogue.upgradeConfigs.push_back(
        {upgrade["requiredQuantity"].Int(least, LargestValue), upgrade["price"].Int64(0)});
  }
  // With the levels unique and in range, that is one set for each city.
  if (std::ssize(catalogue.sets) != CityCount)
    data["sets"].Fail("must hold a set for each of the five cities");
  // Entry k is the cost of leaving level k, so the entries run from 0 to one below the top.
  // Nothing can be looked up for the top level itself, and callers have to test for it first.
  if (catalogue.upgradeConfigs.size() != SpecialItemSO::MAX_LEVEL) {
    data["upgrades"].Fail("must hold one entry for each of the five levels");
  }
  return catalogue;
}

}  // namespace peel
