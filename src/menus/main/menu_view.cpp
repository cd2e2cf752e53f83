/*
 * Builds the node tree of the main menu and returns a MenuView holding references to the parts
 * that other classes work on. BuildMenuView describes the tree through the functions above it, one
 * for each region, and Into and Part name the field that receives each node. Those fields are
 * filled as the tree is built, so steps that read them, such as the Do callbacks and
 * PairTabsWithPages, depend on the order of building. Many parts start hidden and are shown later
 * by the menu's logic. The regions fit together through shared sizes such as StripHeight and
 * TopBarHeight.
 */
#include "menus/main/menu_view.h"

#include "core/kit/kit.h"
#include "economy/counters/key_currency_ui_controller.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "economy/free_prize/free_prize_button.h"
#include "engine/ui/layout/grid_layout.h"
#include "events/advent/advent_floating_ui.h"
#include "events/banners/event_banner_view.h"
#include "events/event_controller_helper.h"
#include "events/seasonal/event_controller.h"
#include "menus/layout/book_grid.h"
#include "menus/layout/visibility_followers.h"
#include "menus/linear/linear_level_view.h"
#include "menus/tabs/menu_page.h"
#include "menus/tabs/menu_switch_ui.h"
#include "menus/tabs/menu_ui.h"
#include "menus/tabs/top_background_new_original.h"

namespace peel {

using namespace ui;

namespace {

using PageMenu = HomePageMenuUI::PageMenu;

// Pages starts its content this far down, so the bar and the pages meet without a gap or an
// overlap.
constexpr float TopBarHeight = 196;
/// The first-time looks raise the top buttons a little from here.
constexpr float TopButtonsDrop = 6;
// One touch target with a Tiny margin above and below. The header bands, the lists under them and
// the buttons at the top right all measure from it, so they move together when it changes.
constexpr float StripHeight = TouchTarget + 2 * space::Tiny;
/// The bars reach this far beyond the safe area, to lie behind a notch or the banner.
constexpr float Bleed = 800;
// The bar's paper stops this far above its lower end, and the edge colour behind shows through as
// a line.
constexpr float EdgeThickness = 6;

// Hands out the scroll view and its content separately: scrolling goes through the first, while
// the second is where room is added for the floating buttons.
Element BookList(std::string name, Ref<ScrollView>& scroll, Ref<Node>& content) {
  return BookGrid(std::move(name)).Into(scroll).Part("content", content);
}

/// What a list scrolls away under, behind the strip or a title.
Element HeaderBand() {
  return Backdrop(palette::Tray)
      .Name("headerBand")
      .Height(StripHeight)
      .Along(anchor::Top, {-Bleed, 0});
}

/// A ledge under the top bar, which also backs the banners above it when there are any. It hangs
/// below the banners and is drawn before them, since its backing reaches up behind them.
Element TopBackground(MenuView& view) {
  // The negative bottom offset equals the height, so the ledge hangs wholly below the banners.
  // TopBackgroundNewOriginal gets the two backdrops by position, plain first and then the one with
  // banners, so their order in the stack must not change.
  constexpr float LedgeHeight = 24;
  const auto ledge = [](std::string name, float reach) {
    return Backdrop(palette::Gold).Name(std::move(name)).Fill({0, -reach, 0, 0});
  };
  return Stack{ledge("plain", 0), ledge("withBanner", Bleed).Tint(palette::Tray)}
      .Name("topBackgroundNewOriginal")
      .Height(LedgeHeight)
      .Along(anchor::Bottom, {0, 0, 0, -LedgeHeight})
      .Hidden()
      .Do([](Node& node) { node.Add<TopBackgroundNewOriginal>(node.Child(0), node.Child(1)); })
      .Into(view.topBackgroundNewOriginal);
}

// Makes one banner for each event in the helper's list, after the advent one, all hidden at first.
// The list is read only here, so an event added later gets no banner from this function.
Element Banners(MenuView& view) {
  Elements banners{AdventBanner("adventBannerUI").Into(view.adventBannerUI).Hidden()};
  for (const auto& event : EventControllerHelper::Instance()->EventDataList()) {
    banners.push_back(Element("eventBanner_" + event->EventName())
                          .Height(EventBannerHeight)
                          .Stretch()
                          .Hidden()
                          .Do([&view, event](Node& node) {
                            // Keeps the event's type beside its banner, so that a banner can be
                            // found by type. The event is captured by value because the loop's
                            // reference is gone when the node is built.
                            view.eventBannerDataList.push_back(
                                {event->Type(), EventBannerUI::AddTo(node, *event)});
                          }));
  }
  return Column(std::move(banners)).Name("banners").Gap(0).Stretch().Behind(TopBackground(view));
}

// The order here is the order on screen, and each switch carries its PageMenu value. Premium, Hard
// and Complete have a notification part for a dot, while Normal and Progress have none. The offset
// from the top is the upper of the two margins counted in StripHeight.
Element Strip(MenuView& view) {
  return ModeStrip(
             "scrollHomeModeSelection",
             {
                 ModeSwitch("normalModePageTabIndicator", "Normal", PageMenu::Normal, palette::Sky)
                     .Into(view.normalModePageTabIndicator),
                 ModeSwitch("homePremiumModePageTabIndicator", "Premium", PageMenu::Premium,
                            palette::Plum)
                     .Into(view.homePremiumModePageTabIndicator)
                     .Part("notification", view.goNotificationPremiumMode),
                 ModeSwitch("hardModePageTabIndicator", "Hard", PageMenu::Hard, palette::Red)
                     .Into(view.hardModePageTabIndicator)
                     .Part("notification", view.goNotificationHardMode),
                 ModeSwitch("progressModePageTabIndicator", "Progress", PageMenu::Progress,
                            palette::Orange)
                     .Into(view.progressModePageTabIndicator),
                 ModeSwitch("completeModePageTabIndicator", "Complete", PageMenu::Complete,
                            palette::Green)
                     .Into(view.completeModePageTabIndicator)
                     .Part("notification", view.goNotificationCompleteMode),
             })
      .At(anchor::Top, {0, -space::Tiny})
      .Into(view.scrollHomeModeSelection);
}

// The pages lie on top of one another, each leaving StripHeight free above its list. The band
// comes after them and the strip after the band, so that books scroll away under the band and the
// switches stay in front. Normal is the only page without a notice for its locked or empty state.
Element GridPages(MenuView& view) {
  const auto page = [](std::string name, Ref<MenuPage>& ref, Element list,
                       std::optional<Element> locked = std::nullopt) {
    return TabPage(std::move(name), {std::move(list)}, std::move(locked))
        .Fill({0, StripHeight, 0, 0})
        .Into(ref);
  };
  return Stack{
      page("pageNormalMode", view.pageNormalMode,
           BookList("scrollRectNormalMode", view.scrollRectNormalMode, view.contentNormal)),
      page("pageHomePremium", view.pageHomePremium,
           BookList("scrollRectPremium", view.scrollRectPremium, view.contentPremium),
           PageNotice("locked", "Keep playing to open the Premium books")
               .Into(view.textPremiumMinLevel)),
      page("pageHardMode", view.pageHardMode,
           BookList("scrollRectHardMode", view.scrollRectHardMode, view.contentHardMode),
           PageNotice("locked", "Finish $ to open the Hard books").Into(view.textHardMinLevel)),
      page("pageProgressMode", view.pageProgressMode,
           BookList("scrollRectProgress", view.scrollRectProgress, view.contentProgress),
           PageNotice("open-book", "The books that you start will wait for you here")),
      page("pageCompleteMode", view.pageCompleteMode,
           BookList("scrollRectComplete", view.scrollRectComplete, view.contentComplete),
           PageNotice("books", "The books that you finish will be kept here")),
      HeaderBand(),
      Strip(view),
  }
      .Do([&view](Node& node) {
        // Ties the band to the strip. The strip's reference is filled while the children are
        // built, so this has to run after them. The band is found by name, which must match the
        // one given in HeaderBand.
        node.Add<ObjectSpacerUI>(std::vector<ObjectSpacerUI::Spacer>{
            {view.scrollHomeModeSelection->GetNode(), {node.FindChild("headerBand")}}});
      })
      .Name("goNonlinearLevelPage")
      .Fill()
      .Into(view.goNonlinearLevelPage);
}

/// Keeps room at the foot of the home grids for the floating buttons standing over them, so that
/// the last row scrolls clear of them: the room follows the buttons' height, a timed offer's with
/// its pill and bar among them.
class FloatingShelfRoom : public Component {
 public:
  // Takes the lists' content nodes, each of which must have a GridLayout, because the resize
  // handler gets it without a check. That is why the linear page's content is not among them.
  explicit FloatingShelfRoom(std::vector<Ref<Node>> contents) : contents(std::move(contents)) {}

 private:
  // The shelf stands Medium above the bottom, so its height plus Medium reaches exactly to its top
  // edge: a shelf 120 high asks for 120 + Medium. The padding is read first and only its bottom
  // changed, which keeps the other sides as they were.
  void OnRectChanged() override {
    const float room = GetNode().Size().y + space::Medium;
    for (const Ref<Node>& content : contents) {
      GridLayout& grid = content->Get<GridLayout>();
      LayoutPadding padding = grid.Padding();
      padding.bottom = room;
      grid.SetPadding(padding);
    }
  }

  std::vector<Ref<Node>> contents;
};

/// Over the grids the floating buttons stand in the bottom right corner, with no band of their own
/// to cut the lower row of books; the grids keep room under their last row for them. The linear
/// look has room beside its chain, and moves them there.
Element FloatingShelf(MenuView& view) {
  // The page reactions show and hide this inner row, while the shelf around it is a separate node
  // with a reference of its own.
  const Element floatingButtons = Row{
      AdventFloating("adventFloatingUI").Into(view.adventFloatingUI).Hidden(),
      IconButton("buttonNews", "newspaper", tone::Orange).Into(view.buttonNews).Hidden(),
  };
  return Column{floatingButtons.Name("goNewFloatingButtons").Into(view.goNewFloatingButtons)}
      .Name("floatingShelf")
      .Gap(0)
      .Align(anchor::Right)
      .At(anchor::BottomRight, {-space::Medium, space::Medium})
      .Do([&view](Node& node) {
        // The content references are read when the shelf is built, and GridPages fills them. The
        // shelf must therefore stay after GridPages in HomePage, or the component would be given
        // empty references.
        node.Add<FloatingShelfRoom>(
            std::vector<Ref<Node>>{view.contentNormal, view.contentPremium, view.contentHardMode,
                                   view.contentProgress, view.contentComplete});
      })
      .Into(view.floatingShelf);
}

// The banners take the height they need and the books grow into the rest, so a banner that appears
// pushes the books down instead of covering them. The grids and the linear page share the same
// space; the linear one starts hidden.
Element HomePage(MenuView& view) {
  const Element books = Stack{
      GridPages(view),
      LinearLevelPage()
          .Hidden()
          .Into(view.goLinearLevelPage)
          .Part("contentLinearLevel", view.contentLinearLevel),
      // As low as it would sit below the grids' strip of tabs.
      Column{}
          .Name("topRightFloatingButtonsParent")
          .At(anchor::TopRight, {-space::Medium, -(StripHeight + space::Medium)})
          .Into(view.topRightFloatingButtonsParent),
      FloatingShelf(view),
  };
  return TabPage("pageHome", {Column{Banners(view), books.Grow().Stretch()}.Gap(0).Fill()})
      .Into(view.pageHome);
}

// There is no strip here, but the title uses the same band and height, so this list begins as far
// down as those of the home page. The title follows the band in order to be drawn over it.
Element CollectionPage(MenuView& view) {
  const Element header = Row{
      Icon("framed-picture"),
      Heading("Photo collections"),
      SymbolButton("buttonInfoCollection", "info").Into(view.buttonInfoCollection).Hidden(),
  };
  return TabPage("pageCollection", {HeaderBand(), header.Height(StripHeight).Along(anchor::Top),
                                    BookList("scrollRectCollection", view.scrollRectCollection,
                                             view.contentCollection)
                                        .Fill({0, StripHeight, 0, 0})})
      .Into(view.pageCollection);
}

// The margins leave room for the top bar and the tab bar. The pages overlap, and the tab
// controller made in PairTabsWithPages links each one to its tab.
Element Pages(MenuView& view) {
  return Stack{
      // The shop fills it.
      TabPage("pageShop", {}).Into(view.pageShop),
      HomePage(view),
      CollectionPage(view),
      TabPage("pageGachaCardCollection", {}).Into(view.pageGachaCardCollection),
      // The daily challenges' calendar fills it.
      TabPage("pageDailyChallenge", {}).Into(view.pageDailyChallenge),
      // The city's book and its overlay fill it.
      TabPage("pageBuilding", {}).Into(view.pageBuilding),
      TabPage("pagePremiumLevels", {}).Into(view.pagePremiumLevels),
  }
      .Name("pages")
      .Fill({0, TopBarHeight, 0, TabBarHeight});
}

// Holds two sets of controls in one place, goNewUI for the usual pages and buildingUI with the
// leaderboard button for the city. The latter two start hidden, and ShowCityInterface swaps the
// sets. The leaderboard button sits where the left buttons are, so the two must not show together.
// The money and key counters stand outside goNewUI and are therefore switched separately.
Element TopBar(MenuView& view) {
  const Element leftButtons = Row{
      IconButton("buttonSettings", "gear").Into(view.buttonSettings),
      StarCounter("buttonFreePrize").Into(view.buttonFreePrize),
  };
  return Stack{
      Backdrop(palette::Edge).Fill({-Bleed, 0, -Bleed, 0}),
      Backdrop(palette::Paper).Fill({-Bleed, -Bleed, -Bleed, EdgeThickness}),
      Stack{leftButtons.Name("topLeftButtonsParent")
                .At(anchor::Left, {space::Medium, -TopButtonsDrop})
                .Into(view.topLeftButtonsParent)}
          .Name("goNewUI")
          .Fill()
          .Into(view.goNewUI),
      // The city's counters fill it.
      Element("buildingUI").Fill().Hidden().Into(view.buildingUI),
      IconButton("floatingLeaderboardButton", "trophy", tone::Gold)
          .At(anchor::Left, {space::Medium, -TopButtonsDrop})
          .Hidden()
          .Into(view.floatingLeaderboardButton),
      Row{MoneyCounter().Into(view.moneyCounter), KeyCounter()}
          .Name("rightButtonsParent")
          .At(anchor::Right, {-space::Medium, -TopButtonsDrop})
          .Into(view.rightButtonsParent),
  }
      .Name("topBar")
      .Height(TopBarHeight)
      .Along(anchor::Top);
}

// The tabs stand in this order from the shop on. Cards and Premium start hidden; Premium can later
// take the place of City. The three tabs given the general lock text are the ones for which
// MenuTabLocks writes a more exact goal.
Element MainTabs(MenuView& view) {
  constexpr const char* Locked = "Keep playing to unlock";
  return Row{
      Backdrop(palette::Ink).Fill({-Bleed, 0, -Bleed, -Bleed}),
      MenuTab("shopPageTabIndicator", "Shop", "shopping-bags").Into(view.shopPageTabIndicator),
      MenuTab("homePageTabIndicator", "Home", "open-book").Into(view.homePageTabIndicator),
      MenuTab("collectionPageTabIndicator", "Collection", "framed-picture")
          .Into(view.collectionPageTabIndicator),
      MenuTab("gachaCardCollectionTabIndicator", "Cards", "flower-playing-cards", Locked)
          .Into(view.gachaCardCollectionTabIndicator)
          .Hidden(),
      MenuTab("dailyPageTabIndicator", "Daily", "tear-off-calendar", Locked)
          .Into(view.dailyPageTabIndicator),
      MenuTab("buildingModePageTabIndicator", "City", "cityscape", Locked)
          .Into(view.buildingModePageTabIndicator),
      MenuTab("premiumPageTabIndicator", "Premium", "crown")
          .Into(view.premiumPageTabIndicator)
          .Hidden(),
  }
      .Name("tabBar")
      .Gap(0)
      .Height(TabBarHeight)
      .Along(anchor::Bottom);
}

// Needs the references of all tabs and pages, so it can run only once the tree is built. The main
// controller sits on the canvas and the one for the sub-pages on the home page.
void PairTabsWithPages(MenuView& view) {
  view.tabController = view.canvas->GetNode().Add<TabController>(std::vector<TabData>{
      {view.shopPageTabIndicator, view.pageShop},
      {view.homePageTabIndicator, view.pageHome},
      {view.collectionPageTabIndicator, view.pageCollection},
      {view.gachaCardCollectionTabIndicator, view.pageGachaCardCollection},
      {view.dailyPageTabIndicator, view.pageDailyChallenge},
      {view.buildingModePageTabIndicator, view.pageBuilding},
      {view.premiumPageTabIndicator, view.pagePremiumLevels},
  });
  // The premium switch here opens pageHomePremium, a sub-page of Home, which is not the same as
  // pagePremiumLevels behind the main Premium tab.
  view.tabControllerHome = view.pageHome->GetNode().Add<TabController>(std::vector<TabData>{
      {view.normalModePageTabIndicator, view.pageNormalMode},
      {view.homePremiumModePageTabIndicator, view.pageHomePremium},
      {view.hardModePageTabIndicator, view.pageHardMode},
      {view.progressModePageTabIndicator, view.pageProgressMode},
      {view.completeModePageTabIndicator, view.pageCompleteMode},
  });
}

}  // namespace

// The element functions and their callbacks hold references to the local view. They may use them
// during Build only, since the view is returned by value and its address can change. The
// background lies outside the safe area, behind everything else, and so colours the whole screen.
MenuView BuildMenuView(Node& parent) {
  MenuView view;
  // An overlay, like the popups, so that a tab or a counter can be lifted above one.
  ScreenCanvas("MainMenu", 0,
               {Backdrop(palette::Mist).Into(view.imageBackground),
                InSafeArea({Pages(view), TopBar(view), MainTabs(view)})})
      .Into(view.canvas)
      .Build(parent);
  // Comes after Build, because before it the tab and page references are still empty.
  PairTabsWithPages(view);
  return view;
}

}  // namespace peel
