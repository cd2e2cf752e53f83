#include "menus/premium/premium_page_controller.h"

#include <algorithm>

#include "core/kit/kit.h"
#include "engine/base/screen.h"
#include "menus/books/book_cards.h"
#include "menus/books/cards/book_ui_tle.h"
#include "menus/layout/book_grid.h"
#include "menus/premium/menu_filter_premium_ui.h"
#include "menus/tabs/menu_page.h"

namespace peel {

using namespace ui;

namespace {

constexpr float ChipHeight = 120;
/// How far the strip of chips reaches past its bar's top and bottom edges.
constexpr float StripOverhang = space::Small / 2;

constexpr MenuFilterPremiumUI::Look Chips[] = {
    {BookCategory::None, "All", "books", tone::Plum},
    {BookCategory::Nature, "Nature", "seedling", tone::Green},
    {BookCategory::Culture, "Culture", "performing-arts", tone::Red},
    {BookCategory::Medieval, "Medieval", "castle", tone::Orange},
    {BookCategory::Architecture, "Architecture", "classical-building", tone::Sky},
    {BookCategory::Events, "Events", "party-popper", tone::Gold},
};

/// The rows of chips: a wide screen has them all in one; a phone's is too narrow for them, and
/// takes them in two, so that no chip is cut at the strip's end.
int ChipRows() { return Screen::Get().IsPortrait() ? 2 : 1; }

float BarHeight() { return static_cast<float>(ChipRows()) * ChipHeight + 2 * space::Tiny; }

Element FilterBar(PremiumPageController::View& view, Ref<Image>& highlight) {
  const int rowCount = ChipRows();
  const size_t perRow = (std::size(Chips) + rowCount - 1) / static_cast<size_t>(rowCount);
  Elements rows{Shape(tone::Plum.face, radius::Pill)
                    .Name("sharedImageBg")
                    .Size(Vec2(ChipHeight))
                    .CenteredAt(anchor::TopLeft, {ChipHeight, -ChipHeight / 2})
                    .Into(highlight)};
  Elements row;
  for (size_t i = 0; i < std::size(Chips); ++i) {
    Element chip = MenuFilterPremiumUI::Chip(Chips[i], highlight).Into(view.menuFilterPremiums);
    // Two rows meet, with no room between them: a chip's touch area grows away from the other
    // row, over the bar's edge and past it. The highlight comes before the first row.
    const bool isFirstRow = rows.size() == 1;
    if (rowCount > 1) chip = ReachingTowards(chip, isFirstRow ? anchor::Top : anchor::Bottom);
    row.push_back(std::move(chip));
    if (row.size() < perRow && i + 1 < std::size(Chips)) continue;
    rows.push_back(Row(std::move(row)).Gap(0).Height(ChipHeight));
    row.clear();
  }
  // The strip reaches past the bar's top and bottom edges, where nothing else takes touches, so
  // that it cuts no chip's touch area short of a finger's size.
  const Element strip = ScrollStrip(
      "scrollRectCategoryFilter",
      Column(std::move(rows)).Gap(0).Padding({space::Tiny, space::Tiny + StripOverhang}));
  return Shape(palette::White, radius::Large)
      .Height(BarHeight())
      .Along(anchor::Top, space::Small)
      .With(strip.Fill({space::Small, -StripOverhang}).Into(view.scrollRectCategoryFilter));
}

}  // namespace

void PremiumPageController::AddTo(MenuPage& page) {
  View view;
  Ref<Image> highlight;
  const Element list = Stack{
      BookGrid("scrollRectPremiumLevels").Into(view.scrollRectContent),
      PageNotice("books", "More books are on their way").Hidden().Into(view.noticeEmpty),
  };
  Node& root =
      Stack{list.Fill({0, BarHeight() + 2 * space::Small, 0, 0}), FilterBar(view, highlight)}
          .Name("premiumPage")
          .Fill()
          .Build(page.ContentPage());

  // On a screen wide enough for all the chips, they stand in its middle.
  view.scrollRectCategoryFilter->Content().SetPivot(anchor::Center);

  for (const LevelMode* mode : {&LevelMode::Premium, &LevelMode::Vip, &LevelMode::Member}) {
    for (int level = 1; level <= mode->Chapter().LevelCount(); ++level) {
      const LevelMetadata* book = mode->LoadMetadata(level);
      if (!book) continue;
      view.books.emplace_back(AddPremiumPageCard(view.scrollRectContent->Content(), *book))
          ->FollowPage(page);
    }
  }
  view.eventBooks =
      AddEventBookTiles(view.scrollRectContent->Content(), BookLocation::PremiumPage, page);
  root.Add<PremiumPageController>(std::move(view));
}

void PremiumPageController::OnWake() {
  for (const Ref<BookUITLE>& tile : view.eventBooks) {
    tile->onListingChanged.Connect(this, [this] { ApplyCategoryFilter(lastSelectedCategory); });
  }
}

Routine PremiumPageController::RestoreRoutine() {
  co_await NextFrame();
  // The filter goes first: the position was measured on the filtered list.
  const auto place = static_cast<size_t>(GetIndexOfCategory(lastSelectedCategory));
  SelectCategory(*view.menuFilterPremiums.at(place - 1));
  view.scrollRectCategoryFilter->SetHorizontalNormalizedPosition(
      place >= 2 ? static_cast<float>(place) / static_cast<float>(std::size(Chips)) : 0);
  view.scrollRectContent->SetVerticalNormalizedPosition(verticalScrollPos);
  view.scrollRectContent->onValueChanged.Connect(
      this, [](Vec2 position) { verticalScrollPos = Clamp01(position.y); });
}

void PremiumPageController::SelectCategory(const MenuFilterPremiumUI& selectedMenuFilterPremium) {
  for (const Ref<MenuFilterPremiumUI>& chip : view.menuFilterPremiums) {
    chip == &selectedMenuFilterPremium ? chip->Select() : chip->Deselect();
  }
  lastSelectedCategory = selectedMenuFilterPremium.Category();
  ApplyCategoryFilter(lastSelectedCategory);
}

void PremiumPageController::ApplyCategoryFilter(BookCategory category) const {
  const auto isShown = [category](const BookUI& card) {
    return category == BookCategory::None || category == card.Metadata().bookCategory;
  };
  for (const Ref<BookUI>& card : view.books) card->SetActive(isShown(*card));
  for (const Ref<BookUITLE>& tile : view.eventBooks) {
    tile->SetActive(tile->IsListed() && isShown(*tile));
  }
  view.noticeEmpty->SetActive(std::ranges::none_of(view.books, &BookUI::IsActive) &&
                              std::ranges::none_of(view.eventBooks, &BookUI::IsActive));
}

void PremiumPageController::ResetScrollRectContent() const {
  view.scrollRectContent->SetVerticalNormalizedPosition(1);
}

int PremiumPageController::GetIndexOfCategory(BookCategory category) {
  const auto chip = std::ranges::find(Chips, category, &MenuFilterPremiumUI::Look::category);
  return static_cast<int>(chip - std::begin(Chips)) + 1;
}

}  // namespace peel
