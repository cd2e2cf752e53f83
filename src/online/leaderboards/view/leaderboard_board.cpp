/*
 * Builds the element tree of a leaderboard and attaches the LeaderboardView that fills it. The
 * tree names its elements, and the closing Do step finds them by those names to fill
 * LeaderboardViewParts, so a name has to change in both places together. The description and the
 * mode buttons depend on the same settings in both steps. The timer, the podium, the failure text
 * and the player's record start hidden, and the view shows them when they are needed.
 */
#include <fmt/format.h>

#include "core/kit/kit.h"
#include "core/widgets/layout/recycling_list_view.h"
#include "online/leaderboards/view/leaderboard_view.h"
#include "online/leaderboards/view/score_record_view.h"

namespace peel {
namespace {

constexpr int PodiumPlaces = 3;
constexpr float RowGap = ui::space::Tiny;
// The distance from the top of one podium place to the top of the next; the podium's height and
// all its positions come from it.
constexpr float PlaceStep = ScoreRecordHeight + RowGap;

ui::Element Decorated(ui::Element record, const std::function<void(Node&)>& decorate) {
  // An empty std::function tests as false, and the record is then used as it is.
  return decorate ? record.Do(decorate) : record;
}

ui::Element ModeButtons() {
  using namespace ui;
  const auto button = [](std::string name, std::string label) {
    return ColorButton(std::move(name), std::move(label), tone::Sky).Grow();
  };
  return Row{button("topModeButton", "Top"), button("aroundMeModeButton", "Around me"),
             button("followedModeButton", "Followed")}
      .Name("modeButtons")
      .Gap(space::Small);
}

}  // namespace

ui::Element LeaderboardBoard(std::string name, LeaderboardViewSettings settings) {
  using namespace ui;
  Elements podium;
  for (int place = 0; place < PodiumPlaces; ++place) {
    // Places count from 0 but names from 1, so these are rankedRecordView1 to rankedRecordView3.
    // The lookup in the Do step builds the same names.
    podium.push_back(Decorated(ScoreRecord(fmt::format("rankedRecordView{}", place + 1)),
                               settings.decorateRecord)
                         .Along(anchor::Top)
                         .Hidden());
  }
  Elements header{Title("").Name("titleText").Verbatim()};
  if (settings.showDescription) header.push_back(Caption("").Name("descriptionText"));
  header.push_back(Pill({Icon("alarm-clock", IconSize::Small),
                         Line("", style::Body.Colored(palette::White)).Name("durationText")})
                       .Name("timer")
                       .Hidden());
  Elements column{Column(std::move(header)).Name("header").Gap(space::Tiny)};
  if (settings.showModeButtons) column.push_back(ModeButtons().Stretch());
  // Three rows have only two gaps between them, so one gap is taken off: rows of 100 with a gap of
  // 4 need 3 * 104 - 4 = 308.
  column.push_back(Element("specialTopThreeParent")
                       .With(std::move(podium))
                       .Height(PodiumPlaces * PlaceStep - RowGap)
                       .Stretch()
                       .Hidden());
  column.push_back(
      Stack{RecyclingList("recyclingListView", Vertical,
                          LeaderboardEntryItem(settings.decorateRecord), ScoreRecordHeight, RowGap)
                .Fill(),
            Body("Loading...").Name("loadingText"),
            Body("The leaderboard could not be loaded. Check your connection and try again.")
                .Name("failedText")
                .Fill({space::Large, 0, space::Large, 0})
                .Hidden()}
          .Name("listArea")
          .Stretch()
          .Grow());
  column.push_back(
      Decorated(ScoreRecord("playerRecordView"), settings.decorateRecord).Stretch().Hidden());

  return Column(std::move(column))
      .Name(std::move(name))
      .Gap(space::Small)
      .Do([settings = std::move(settings)](Node& node) {
        LeaderboardViewParts parts;
        parts.titleText = PartOf(node, "titleText").Get<Text>();
        // Looked up only if it was built above; otherwise the part stays unset, and the view tests
        // for that.
        if (settings.showDescription) {
          parts.descriptionText = PartOf(node, "descriptionText").Get<Text>();
        }
        parts.durationText = PartOf(node, "durationText").Get<Text>();
        parts.timer = PartOf(node, "timer");
        parts.loadingText = PartOf(node, "loadingText");
        parts.failedText = PartOf(node, "failedText");
        if (settings.showModeButtons) {
          parts.topModeButton = PartOf(node, "topModeButton").Get<Button>();
          parts.aroundMeModeButton = PartOf(node, "aroundMeModeButton").Get<Button>();
          parts.followedModeButton = PartOf(node, "followedModeButton").Get<Button>();
        }
        Node& list = PartOf(node, "recyclingListView");
        parts.viewport = list;
        parts.recyclingListView = list.Get<RecyclingListView>();
        parts.playerRecordView = PartOf(node, "playerRecordView").Get<ScoreRecordView>();
        parts.specialTopThreeParent = PartOf(node, "specialTopThreeParent");
        // The order matters: the view puts record i into the view at i and moves it to the
        // position at i.
        for (int place = 0; place < PodiumPlaces; ++place) {
          parts.rankedRecordViews.push_back(
              PartOf(node, fmt::format("rankedRecordView{}", place + 1)).Get<ScoreRecordView>());
          parts.rankedRecordNormalPosition.push_back(
              Vec2(0, -PlaceStep * static_cast<float>(place)));
        }
        // Two places stand in the middle of the three.
        parts.rankedRecordTwoPosition = {Vec2(0, -PlaceStep / 2), Vec2(0, -PlaceStep * 1.5f)};
        node.Add<LeaderboardView>(settings, parts);
      });
}

}  // namespace peel
