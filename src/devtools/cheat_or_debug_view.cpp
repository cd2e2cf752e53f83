/*
 * Builds the nodes of the developers' panel and collects refs to the ones its controller needs.
 * Small helpers make the repeated pieces, page functions combine them, and BuildCheatOrDebugView
 * puts the pages behind tabs and adds the opening button and the debugger overlay on canvases of
 * their own. Two static tables drive both sides: the feature and event pages create controls from
 * them, and the force-set table is also what the controller walks to connect its buttons. Node
 * names are the contract between the two, since the controller finds most controls by name.
 */
#include "devtools/cheat_or_debug_view.h"

#include "core/kit/kit.h"
#include "engine/ui/layout/grid_layout.h"
#include "shell/application/app_remote_vars.h"
#include "store/collection_event/dad_eduvodi_grid_settings_ui.h"
#include "store/collection_event/live_ops_dev_widgets.h"

namespace peel {

using namespace ui;
using Panel = CheatOrDebugPopupUIController;

namespace {

/// Above every popup of the game, below the stand-ins' own dialogs.
constexpr int PanelSortingOrder = 20'010;
// Ten below the panel, so the open panel covers both the button and the debugger overlay, which
// shares this order.
constexpr int ButtonSortingOrder = 20'000;
constexpr float PageHeight = 1320;
constexpr float PageWidth = 900;
// Two commands side by side take 876 of the page's 900, which leaves 24 for the space between and
// around them. Widening one means checking that sum again.
constexpr Vec2 CommandSize{438, 144};
// Shorter than a page, because the console scrolls on its own inside the tools page.
constexpr float ConsoleHeight = 900;
// Two cells take 780 across, narrower than a pair of commands because these grids also sit inside
// cards.
constexpr Vec2 FieldCellSize{390, 132};
/// Leaves room above the live-ops commands for the widgets of the collection event.
constexpr int CollectionWidgetsHeight = 820;

using App = AppRemoteVars;

// The name is the key that the controller connects a handler to; the label is just what is shown
// and can change freely.
Element Command(std::string name, std::string label, const Tone& tone = tone::Sky) {
  return ColorButton(std::move(name), std::move(label), tone).Size(CommandSize);
}

// Two columns, so an odd number of commands leaves the last cell empty: five fill three rows.
Element Commands(Elements commands) { return Grid(2, CommandSize, std::move(commands)); }

// Starts blank and stores its ref in the view, through which the controller writes the text later.
Element Status(std::string name, Ref<Text>& ref) {
  return Line("", style::Caption).Name(std::move(name)).AlignLeft().Stretch().Into(ref);
}

// Each page adds itself to the view's list, and the controller shows pages by their index there.
// The name is read for the scroll list before it is moved into Name, because a call's object
// expression is evaluated ahead of its arguments.
Element Page(std::string name, Panel::View& view, Elements content) {
  return ScrollList(name + "ScrollRect", Column(std::move(content)).Gap(space::Small))
      .Size(PageWidth, PageHeight)
      .Name(std::move(name))
      .Into(view.pages);
}

Element SwitchRow(const CheatSwitch& entry) {
  return Setting(entry.label, Switch(entry.name)).Width(PageWidth - space::Medium);
}

Element FeaturesPage(Panel::View& view) {
  Elements rows;
  for (const CheatSwitch& entry : CheatSwitches()) {
    rows.push_back(SwitchRow(entry));
    // The paint fields go directly under the switch that reveals them, so the other rows skip the
    // rest of the loop body. The name compared here must stay the same as in the switch table, or
    // the group is not built and its ref stays unset.
    if (entry.name != "toggleSpreadPaint") continue;
    // Hidden at first, to match a switch that is off; the controller shows or hides the group when
    // the switch moves.
    rows.push_back(Grid(2, FieldCellSize,
                        {InputField("inputFieldPaintStickerScaleSpeed", "Scale speed"),
                         InputField("inputFieldPaintStickerMaxScale", "Max scale"),
                         InputField("inputFieldPaintNestedStickerScaleSpeed", "Nested speed"),
                         InputField("inputFieldPaintNestedStickerMaxScale", "Nested max")})
                       .Name("groupSpreadPaint")
                       .Hidden()
                       .Into(view.groupSpreadPaint));
  }
  rows.push_back(Commands({Command("buttonForceSubscription", "Force subscription"),
                           Command("buttonForceBookmark", "Force bookmark"),
                           Command("buttonUnlockAllLevels", "Unlock all levels")}));
  return Page("pageFeatures", view, std::move(rows));
}

Element ForceSetCard(const Panel::ForceSetRow& row) {
  Elements fields;
  for (const Panel::ForcedField& field : row.fields) {
    // The remote variable's own name serves as the label, so the card shows exactly what the field
    // will force.
    fields.push_back(InputField(field.name, std::string(field.remoteVar)).Size(FieldCellSize));
  }
  return Card({Heading(row.label), Grid(2, FieldCellSize, std::move(fields)),
               PrimaryButton(row.name, "Force set")})
      .Width(PageWidth - space::Medium);
}

Element EventsPage(Panel::View& view) {
  Elements cards;
  // One card for each row of the table, so a new row there gets its card and its handler without a
  // change here.
  for (const Panel::ForceSetRow& row : CheatForceSets()) cards.push_back(ForceSetCard(row));
  cards.push_back(Card({Heading("Meta intro"),
                        Picker("dropdownMetaIntroMode", {}).Into(view.dropdownMetaIntroMode),
                        PrimaryButton("buttonForceSetMetaIntroMode", "Force set")})
                      .Width(PageWidth - space::Medium));
  return Page("pageEvents", view, std::move(cards));
}

Element PlayerPage(Panel::View& view) {
  // The linear-books card is hidden until the linear switch turns it on. The event book list is
  // empty here and is filled once the events have woken.
  return Page("pagePlayer", view,
              {Commands({Command("buttonAddHints", "+100 hints", tone::Plum),
                         Command("buttonAddCompasses", "+100 compasses", tone::Plum),
                         Command("buttonAddKeys", "+100 keys", tone::Plum),
                         Command("buttonAddMoney", "+10000 money", tone::Plum),
                         Command("buttonResetBundleOffer", "Reset bundle offer")}),
               Card({Heading("Linear books"),
                     InputField("inputFieldCompleteLinearBooks", "Up to book")
                         .Size(FieldCellSize)
                         .Into(view.inputFieldCompleteLinearBooks),
                     PrimaryButton("buttonCompleteLinearBooks", "Complete")})
                   .Width(PageWidth - space::Medium)
                   .Name("groupLinearCheats")
                   .Hidden()
                   .Into(view.groupLinearCheats),
               Card({Heading("Event book"),
                     Picker("dropdownTLEBundleName", {}).Into(view.dropdownTLEBundleName),
                     ColorButton("buttonDeleteCachedBundle", "Delete download", tone::Red)})
                   .Width(PageWidth - space::Medium)});
}

Element LiveOpsPage(Panel::View& view) {
  const Element commands =
      Commands({Command("buttonAddMonth", "Add a month"), Command("buttonAddYear", "Add a year"),
                Command("buttonBuyActiveOffer", "Buy active offer", tone::Green),
                Command("buttonResetProfile", "Reset profile", tone::Red)})
          .Name("gridLiveOps")
          .Align(anchor::Top)
          .With(LiveOpsDevWidgets().At(anchor::Top))
          .Do([](Node& node) {
            // The component gets the grid layout of this very node together with the height to
            // keep free. It is added in a build callback because the layout can be fetched only
            // from a node that exists.
            node.Add<DadEduvodiGridSettingsUI>(Ref<GridLayout>(node.Get<GridLayout>()),
                                               CollectionWidgetsHeight);
          });
  // The status lines are blank until the controller's queries fill them, and the commands come
  // last so that the widgets' space opens below the text.
  return Page(
      "pageLiveOps", view,
      {Status("textBalancyIsNoAdsPurchased", view.textBalancyIsNoAdsPurchased),
       Status("textBalancyLevelCount", view.textBalancyLevelCount),
       Status("textBalancySessionCount", view.textBalancySessionCount),
       Status("textBalancyCollectionEventBalance", view.textBalancyCollectionEventBalance),
       Status("textActiveABExperiment", view.textActiveABExperiment),
       Status("textListOfClaimedPurchaseStoreItem", view.textListOfClaimedPurchaseStoreItem),
       Status("textServerDate", view.textServerDate), commands});
}

Element ToolsPage(Panel::View& view) {
  return Page(
      "pageTools", view,
      {Status("textNoAdsStatus", view.textNoAdsStatus),
       Commands({Command("buttonMediationDebugger", "Mediation debugger"),
                 Command("buttonMembershipTimers", "Membership timers"),
                 Command("buttonTestCrash", "Test crash", tone::Red)}),
       Status("textMembershipTimers", view.textMembershipTimers).Hidden(), Heading("Log"),
       ScrollList("scrollDebugConsole", Caption("")
                                            .Name("textDebugConsole")
                                            .AlignLeft()
                                            .Edit<Text>([](Text& console) {
                                              console.SetAutoSize(0);
                                              // The controller joins the log oldest first, so the
                                              // text starts at the top and newer lines follow
                                              // downwards.
                                              console.SetVerticalAlignment(TextVerticalAlign::Top);
                                            })
                                            .Into(view.textDebugConsole))
           .Size(PageWidth - space::Medium, ConsoleHeight)});
}

}  // namespace

// The names must match those that the controller binds, one handler for each of these 15 entries.
// The order here is the order of the rows on the page. The list is built on the first call, and
// later calls return the same one.
const std::vector<CheatSwitch>& CheatSwitches() {
  static const std::vector<CheatSwitch> switches{
      {"toggleForceAds", "Force ads"},
      {"toggleNoAdsBanner", "No-ads banner"},
      {"toggleNoAdsPricing", "No-ads pricing"},
      {"toggleNoAdsOfflinePlay", "No-ads offline play"},
      {"toggleStartNoAds", "Start no-ads"},
      {"toggleLinearFtue", "Linear first books"},
      {"togglePermanentNoAds", "Permanent no-ads"},
      {"togglePremium", "Premium books"},
      {"togglePremiumRVCash", "Premium cash or video"},
      {"toggleNoAdsBundle", "No-ads bundle"},
      {"toggleCatLevel", "Cat level"},
      {"toggleSpreadPaint", "Spread paint"},
      {"toggleSpreadPaintSticker", "Spread paint stickers"},
      {"toggleIdleInterstitial", "Idle ad timer"},
      {"toggleDebugger", "Debugger"},
  };
  return switches;
}

const std::vector<Panel::ForceSetRow>& CheatForceSets() {
  using Field = Panel::ForcedField;
  // Both field names are made from the event's: "Winter" gives "inputFieldWinterStart" and
  // "inputFieldWinterEnd". Both hold unix seconds and fall back to 0, so pressing the button with
  // blank fields forces the window's start and end to 0.
  const auto window = [](std::string event, std::string_view start, std::string_view end) {
    return std::vector<Field>{{"inputField" + event + "Start", start, 0, /*isUnixTime=*/true},
                              {"inputField" + event + "End", end, 0, /*isUnixTime=*/true}};
  };
  // Joins two field lists in the order given, which is also their order on the card and the order
  // in which the variables are set. The first list is taken by value, so it can be extended and
  // returned.
  const auto with = [](std::vector<Field> first, std::vector<Field> then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
  };
  // The last part of a field is its fallback: a number is forced when the field holds none, while
  // {} leaves the variable alone. Autumn is the one row that also sets up the no-ads bundle, since
  // it carries the bundle's duration and cooldown.
  static const std::vector<Panel::ForceSetRow> rows{
      {"buttonForceSetOlympics", "Summer games",
       with(window("Olympics", App::RemoteVarsTleOlympicsStart, App::RemoteVarsTleOlympicsEnd),
            {{"inputFieldIdleInterstitialTimer", App::RemoteVarsIdleInterstitialTimer, {}}}),
       LevelEventType::Olympics},
      {"buttonForceSetFirework", "Firework",
       window("Firework", App::RemoteVarsTleFireworkStart, App::RemoteVarsTleFireworkEnd),
       LevelEventType::Firework},
      {"buttonForceSetAutumn", "Autumn, no-ads bundle",
       with({{"inputFieldNoAdsBundleDuration", App::RemoteVarsNoAdsBundleDuration, 48},
             {"inputFieldNoAdsBundleCooldown", App::RemoteVarsNoAdsBundleCooldown, 0}},
            window("Autumn", App::RemoteVarsTleAutumnStart, App::RemoteVarsTleAutumnEnd)),
       LevelEventType::Autumn, /*setsUpNoAdsBundle=*/true},
      {"buttonForceSetHalloween", "Halloween, free power-ups",
       with({{"inputFieldFreeHint", App::RemoteVarsFreeHint, 2},
             {"inputFieldFreeCompass", App::RemoteVarsFreeCompass, 2},
             {"inputFieldFreeBookmark", App::RemoteVarsFreeBookmark, 2}},
            window("Halloween", App::RemoteVarsTleHalloweenStart, App::RemoteVarsTleHalloweenEnd)),
       LevelEventType::Halloween},
      {"buttonForceSetThanksgiving", "Thanksgiving",
       window("Thanksgiving", App::RemoteVarsTleThanksgivingStart,
              App::RemoteVarsTleThanksgivingEnd),
       LevelEventType::Thanksgiving},
      {"buttonForceSetWinter", "Winter",
       window("Winter", App::RemoteVarsTleWinterStart, App::RemoteVarsTleWinterEnd),
       LevelEventType::WinterV2},
      {"buttonForceSetValentine", "Valentine",
       window("Valentine", App::RemoteVarsTleValentineStart, App::RemoteVarsTleValentineEnd),
       LevelEventType::Valentine},
  };
  // Returned by reference to a static that does not change, which the controller relies on: its
  // button handlers keep references to single rows for as long as they are connected.
  return rows;
}

Panel::View BuildCheatOrDebugView(Node& root) {
  Panel::View view;
  // Tabs and pages are listed in the same order, because the tab strip reports an index and the
  // controller shows the page at that index. Moving or adding one without the other would open the
  // wrong page.
  view.popup = Popup(root, "CheatOrDebugPopup",
                     {.title = "Developer",
                      .tone = tone::Plum,
                      .closeButton = true,
                      .sortingOrder = PanelSortingOrder},
                     Column{Tabs("tabs", {{"tabFeatures", "Flags"},
                                          {"tabEvents", "Events"},
                                          {"tabPlayer", "Player"},
                                          {"tabLiveOps", "Live"},
                                          {"tabTools", "Tools"}})
                                .Into(view.tabStrip),
                            Stack{FeaturesPage(view), EventsPage(view), PlayerPage(view),
                                  LiveOpsPage(view), ToolsPage(view)}}
                         .Gap(space::Small));
  // The button and the overlay stand outside the popup, so they stay on screen when it is closed.
  // The overlay starts hidden until the debugger switch shows it, and its text is the second
  // target of the controller's status loop.
  ScreenCanvas("CheatOrDebugButton", ButtonSortingOrder,
               {InSafeArea({IconButton("buttonCheatOrDebug", "hammer-and-wrench", tone::Plum)
                                .CenteredAt(anchor::Left, {TouchTarget / 2 + space::Tiny, 0})
                                .Do([](Node& node) {
                                  // The opener is added to the node that holds the Button and
                                  // receives a ref to it, so it needs no lookup by name.
                                  node.Add<CheatOrDebugButton>(Ref(&node.Get<Button>()));
                                })}),
                ScreenCanvas("debuggerCanvas", ButtonSortingOrder,
                             {InSafeArea({Pill({Line("", style::Caption)
                                                    .Name("textDebuggerStatus")
                                                    .Into(view.textDebuggerStatus)})
                                              .CenteredAt(anchor::Bottom, {0, 260})})})
                    .Hidden()
                    .Into(view.debuggerCanvas)})
      .Build(root);
  // By now the popup, the button and the overlay are built, so the caller gets the view with its
  // refs collected and can pass it on to the controller's constructor.
  return view;
}

}  // namespace peel
