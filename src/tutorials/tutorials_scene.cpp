/*
 * Builds the nodes, canvases and texts of the level's lessons and attaches their controllers.
 * AddTutorialsToLevel gives the page lessons and the power-up lessons a child node each under the
 * root, then adds the stuck popup. For the power-ups, BuildBoosterView lays out the shared dimmer,
 * bubble and tap label and returns references to them in a View, which the controller's
 * constructor takes. Those references are filled as the elements are built, so the layout has to
 * be built before its controller is added.
 */
#include "tutorials/tutorials_scene.h"

#include "core/kit/kit.h"
#include "level_ui/hud/hud_canvases.h"
#include "tutorials/getting_stuck_popup_controller.h"
#include "tutorials/page/tutorial_book_ui_controller.h"
#include "tutorials/page/tutorial_build_sticker_ui_controller.h"
#include "tutorials/page/tutorial_nested_book_ui_controller.h"
#include "tutorials/powerups/tutorial_compass_controller.h"
#include "tutorials/tutorial_bookmark_controller.h"
#include "tutorials/tutorial_hint_controller.h"

namespace peel {
namespace {

using namespace ui;

constexpr float GuideWidth = 960;
constexpr float PanelFromTop = 300;
/// A panel near the top stays between the level's bars of buttons down either side of the page.
constexpr float PanelWidth = 760;

// `detail` fills the bubble over the page, and `tap` the pill above the button. The compass lesson
// may replace `detail` while it plays.
struct BoosterTexts {
  const char* detail;
  const char* tap;
};

// With `into`, the label is handed back so that a lesson can change its text later; with null the
// bubble keeps the text given here.
Element GuideBubble(std::string name, const char* text, Ref<Text>* into = nullptr,
                    float width = GuideWidth) {
  Element label = Label(text, style::Body).Name(std::move(name));
  return Bubble({into ? label.Into(*into) : label}).Width(width);
}

/// The panel that explains a power-up while it works, near the top of the page.
Element InfoPanel(std::string name, std::string textName, const char* text, Ref<Node>& into) {
  // The name and `into` belong to the bubble, not to the safe area around it. The offset is
  // negative because the panel hangs 300 below the top anchor.
  return InSafeArea({GuideBubble(std::move(textName), text, nullptr, PanelWidth)
                         .At(anchor::Top, {0, -PanelFromTop})
                         .Name(std::move(name))
                         .Into(into)});
}

/// The dimmer, the explanation over the page and the call to tap just above the button.
/// On a canvas below `node`, which the lesson hides while it sleeps.
TutorialBoosterController::View BuildBoosterView(Node& node, const BoosterTexts& texts,
                                                 Elements extra = {}) {
  // The Into calls below refer to fields of this local, so the elements must all be built before
  // it is returned.
  TutorialBoosterController::View view;
  Elements children{
      Backdrop(palette::Night.WithAlpha(0.7f)).Name("overlayParent").Into(view.overlayParent),
      Element("content")
          .Fill()
          .With({InSafeArea({GuideBubble("textDetailBoosterGuide", texts.detail,
                                         &view.textDetailBoosterGuide)
                                 .At(anchor::Center)
                                 .Hidden()
                                 .Into(view.bubbleDetail)}),
                 Pill({Line(texts.tap, style::Heading.Colored(palette::White))})
                     .Name("textButtonTap")
                     .Pivot(anchor::Bottom)
                     .Hidden()
                     .Into(view.textButtonTap)})
          .Into(view.content)};
  // Extras become siblings of the dimmer and the content, so the compass panel can stay up when
  // the dimmer is hidden.
  for (Element& each : extra) children.push_back(std::move(each));
  // The canvas is a child of the node that carries the controller: hiding it leaves the
  // controller's own node active to wait for play.
  view.canvas =
      Canvas::Create(node, "canvas", CanvasMode::Camera, TutorialBoosterController::SortingOrder);
  for (const Element& each : children) each.Build(view.canvas->GetNode());
  return view;
}

void AddPageTutorials(Node& root) {
  Node& book = root.AddChild("TutorialBookUIController");
  // One order above DragSortingIndex, so that the hand is drawn over what is sorted there.
  book.Add<TutorialBookUIController>(PageHand::Create(book, HudCanvases::DragSortingIndex + 1));

  Node& build = root.AddChild("TutorialBuildStickerUIController");
  build.Add<TutorialBuildStickerUIController>(
      TutorialTapSticker::BuildView(build, "Tap the building!"));

  Node& nested = root.AddChild("TutorialNestedBookUIController");
  nested.Add<TutorialNestedBookUIController>(
      TutorialTapSticker::BuildView(nested, "Tap it to look inside!"));
}

void AddPowerupTutorials(Node& root) {
  Node& hintNode = root.AddChild("TutorialHintController");
  hintNode.Add<TutorialHintController>(
      BuildBoosterView(hintNode, {"The hint shows where the next sticker goes.", "Tap here!"}));

  // Empty until BuildBoosterView has built the panel, which is why the controller is added after
  // that call.
  Ref<Node> compassInfo;
  Node& compassNode = root.AddChild("TutorialCompassController");
  const auto compass = BuildBoosterView(
      compassNode, {"The compass points the way to the next sticker.", "Tap here!"},
      {InfoPanel("boardCompassInfo", "textCompassInfo",
                 "Follow the arrow: it points to the next sticker until its time runs out.",
                 compassInfo)});
  compassNode.Add<TutorialCompassController>(compass, compassInfo);

  Node& bookmarkNode = root.AddChild("TutorialBookmarkController");
  const auto bookmark = BuildBoosterView(
      bookmarkNode,
      {"A bookmark keeps a sticker's place, so you can come back to it later.", "Tap here!"});
  Ref<Node> info;
  // A canvas of its own, at 10005 + 1 = 10006, lets this panel stay while the lesson's canvas is
  // hidden. It still lies below a lifted button at 10010.
  Canvas& infoCanvas = Canvas::Create(bookmarkNode, "canvasInfoStay", CanvasMode::Camera,
                                      TutorialBoosterController::SortingOrder + 1);
  // The panel stays up while the player goes on placing stickers, so touches have to pass through
  // it to the page.
  infoCanvas.SetTakesTouches(false);
  InfoPanel("goInfoStay", "textInfoStay",
            "That sticker is marked now. Tap the bookmark again to mark another, or go on "
            "placing.",
            info)
      .Build(infoCanvas.GetNode());
  bookmarkNode.Add<TutorialBookmarkController>(bookmark, infoCanvas, info,
                                               /*skippedLevel=*/nullptr);
}

}  // namespace

void AddTutorialsToLevel(Node& root) {
  AddPageTutorials(root);
  AddPowerupTutorials(root);
  GettingStuckPopupController::AddTo(root);
}

}  // namespace peel
