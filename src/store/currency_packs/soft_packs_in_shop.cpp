/*
 * Fills the shop's sections for packs bought with keys or money from a JSON list of pack titles.
 * AddSoftPacksToShop reads and checks the list once, then registers a filler per section; a filler
 * runs later, when it is handed a section to fill. It builds the cards in rows, then finds their
 * components among the built nodes and connects them to the shop's signals. Building therefore has
 * to come before binding.
 */
#include "store/currency_packs/soft_packs_in_shop.h"

#include "collections/packs/gacha_pack.h"
#include "collections/packs/shop/gacha_card_pack.h"
#include "core/kit/kit.h"
#include "engine/base/json_reader.h"
#include "store/currency_packs/currency_pack.h"
#include "store/currency_packs/free_keys_panel.h"
#include "store/daily_offer/daily_offer_shop_ui.h"
#include "store/packs/store_packs.h"
#include "store/shop/shop_sections.h"
#include "store/shop/shop_ui_controller.h"

namespace peel {
namespace {

using namespace ui;

constexpr size_t CardsPerRow = 3;
// A title that stands for the video tile instead of a pack.
constexpr std::string_view FreeKeys = "freeKeys";

struct SoftPacks {
  std::string purchaseLocation;
  std::vector<std::string> keyPacks, moneyPacks, permanentNoAdsMoneyPacks;
  GachaPack* videoCardPack = nullptr;
};

// Keeps the order of the JSON list, which becomes the order of the cards. Where allowFreeKeys is
// false, "freeKeys" gets no special treatment and is looked up like any other title.
std::vector<std::string> ReadList(const JsonReader& list, bool allowFreeKeys) {
  std::vector<std::string> titles;
  for (const JsonReader& title : list.Items()) {
    if (allowFreeKeys && title.Text() == FreeKeys) {
      titles.push_back(title.Text());
      continue;
    }
    // The pack found is not kept: the lookup is here to test the title, and the catch reports an
    // unknown one against its own JSON entry.
    try {
      StorePacks::Get().CurrencyPack(title.Text());
    } catch (const std::out_of_range&) {
      title.Fail("must name one of the currencyPacks");
    }
    titles.push_back(title.Text());
  }
  return titles;
}

SoftPacks Read(const JsonReader& data) {
  return {.purchaseLocation = data["purchaseLocation"].Text(),
          .keyPacks = ReadList(data["keyPacks"], true),
          .moneyPacks = ReadList(data["moneyPacks"], false),
          .permanentNoAdsMoneyPacks = ReadList(data["permanentNoAdsMoneyPacks"], false),
          .videoCardPack = data["videoCardPack"].OneOf<GachaPack*>({{"small", &GachaPack::Small},
                                                                    {"medium", &GachaPack::Medium},
                                                                    {"large", &GachaPack::Large}})};
}

/// Rows of three, centred.
void AddRows(Node& cards, const Elements& all) {
  // Seven cards give the ranges 0-3, 3-6 and 6-7. The min stops the last row at the end of the
  // list, where first + 3 would be 9.
  for (size_t first = 0; first < all.size(); first += CardsPerRow) {
    const auto end =
        all.begin() + static_cast<ptrdiff_t>(std::min(first + CardsPerRow, all.size()));
    Row(Elements(all.begin() + static_cast<ptrdiff_t>(first), end)).Gap(space::Small).Build(cards);
  }
}

/// Binds a card whenever the shop binds its own.
void Bind(const ShopSectionFill& fill, Node& cards, bool isMoney) {
  // Inactive cards are included, so one that is hidden at this moment is still bound and
  // connected.
  for (const Ref<CurrencyPack>& card :
       cards.FindAllInChildren<CurrencyPack>(Search::IncludeInactive)) {
    CurrencyPack* pack = card.Get();
    fill.shop.onSetPacks.Connect(pack, [pack] { pack->SetPack(true); });
    // Money cards are bound again on this signal as well; key cards do not listen to it.
    if (isMoney) fill.shop.onRefreshMoneyPacks.Connect(pack, [pack] { pack->SetPack(true); });
    fill.shop.onPlayShineEffect.Connect(pack, &CurrencyPack::PlayShineEffect);
    fill.shop.onStopShineEffect.Connect(pack, &CurrencyPack::StopShineEffect);
    // Binds at once too, so the card does not wait for the next onSetPacks to be filled in.
    pack->SetPack(true);
  }
  // The free keys tile has no pack to bind, so it follows the shine signals alone.
  for (const Ref<FreeKeysPanel>& tile :
       cards.FindAllInChildren<FreeKeysPanel>(Search::IncludeInactive)) {
    fill.shop.onPlayShineEffect.Connect(tile.Get(), &FreeKeysPanel::PlayShineEffect);
    fill.shop.onStopShineEffect.Connect(tile.Get(), &FreeKeysPanel::StopShineEffect);
  }
}

void FillCurrencyPacks(const ShopSectionFill& fill, const std::vector<std::string>& titles,
                       const std::string& location, bool isMoney) {
  Elements all;
  for (const std::string& title : titles) {
    all.push_back(title == FreeKeys
                      ? FreeKeysTile()
                      : CurrencyPackCard("currencyPack" + title,
                                         StorePacks::Get().CurrencyPack(title), location));
  }
  // Bind searches the nodes under fill.cards, so the rows must be built there first.
  AddRows(fill.cards, all);
  Bind(fill, fill.cards, isMoney);
}

void FillCardPacks(const ShopSectionFill& fill, const GachaPack* videoPack) {
  GachaPack* const packs[] = {&GachaPack::Small, &GachaPack::Medium, &GachaPack::Large};
  Elements items;
  // Compares addresses, which works because the JSON choice and this array both point at the same
  // three GachaPack objects.
  for (const GachaPack* pack : packs) items.push_back(GachaCardPackItem(*pack, pack == videoPack));
  AddRows(fill.cards, items);
  const auto cards = fill.cards.FindAllInChildren<GachaCardPack>(Search::IncludeInactive);
  // Pairs by position: the cards must be found in the order they were built, and there must be no
  // more of them than entries in packs, or a card would get the wrong pack.
  for (size_t i = 0; i < cards.size(); ++i) {
    GachaCardPack* card = cards[i].Get();
    GachaPack* pack = packs[i];
    // Bound again on each refresh, as the price of a pack may have changed since.
    fill.shop.onRefresh.Connect(card, [card, pack] { card->SetPack(*pack); });
    card->SetPack(*pack);
  }
}

}  // namespace

void AddSoftPacksToShop() {
  // Read here and not in the fillers, so a wrong title shows up when the shop is set up, before a
  // section is opened.
  const SoftPacks packs = Read(JsonReader::LoadContent("store/soft_packs.json"));
  // Copies packs, because the filler outlives this function's local.
  const auto keys = [packs](const ShopSectionFill& fill) {
    FillCurrencyPacks(fill, packs.keyPacks, packs.purchaseLocation, false);
  };
  // The key and gem sections share one filler and so list the same packs.
  ShopFillers::Set(ShopSection::KeyPacks, keys);
  ShopFillers::Set(ShopSection::GemPacks, keys);
  const auto money = [packs](const ShopSectionFill& fill) {
    FillCurrencyPacks(fill, packs.moneyPacks, packs.purchaseLocation, true);
  };
  ShopFillers::Set(ShopSection::DefaultMoneyPacks, money);
  ShopFillers::Set(ShopSection::LinearFTUEMoneyPacks, money);
  ShopFillers::Set(ShopSection::PermanentNoAdsMoneyPacks, [packs](const ShopSectionFill& fill) {
    FillCurrencyPacks(fill, packs.permanentNoAdsMoneyPacks, packs.purchaseLocation, true);
  });
  ShopFillers::Set(
      ShopSection::GachaPacks,
      [video = packs.videoCardPack](const ShopSectionFill& fill) { FillCardPacks(fill, video); });
  // The offer's controller lives with the menu: a level's shop leaves the section empty, and so
  // hidden. Read now, so that bad data stops the launch.
  ShopFillers::Set(ShopSection::DailyOffer,
                   [daily = DailyOfferSection()](const ShopSectionFill& fill) {
                     if (!fill.isInLevel) daily.Build(fill.cards);
                   });
}

}  // namespace peel
