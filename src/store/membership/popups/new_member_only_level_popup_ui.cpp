/*
 * Runs a full-screen celebration with a dimmer, rays and a book, raised by the signal that a
 * member-only level was unlocked. Show decides between opening at once and starting a routine that
 * waits for a turn; both end in ShowNow. The canvas's active state is the one record of whether
 * the popup is up, and Hide, which the collect button calls, clears it.
 */
#include "store/membership/popups/new_member_only_level_popup_ui.h"

#include "collections/collection_event_popup_ui_helper.h"
#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "core/player/user_data.h"
#include "menus/main/main_menu_ui_controller.h"

namespace peel {
namespace {

using namespace ui;

constexpr Vec2 ThumbnailSize{620, 620};
constexpr float RaysSize = 1300;
/// Above the reward popup and the shop of a level, from either of which a plan may be bought.
constexpr int SortingOrder = 11050;

}  // namespace

void NewMemberOnlyLevelPopupUI::AddTo(Node& parent) {
  View view;
  const Element book =
      Column{Ribbon("New Book!", tone::Plum).Width(RibbonSize.x),
             PictureFrame(nullptr, ThumbnailSize, "", tone::White).Into(view.imageThumbnail),
             LightLabel("", style::Title)
                 .Name("textBookTitle")
                 .Width(PopupWidth)
                 .Into(view.textBookTitle),
             LightLabel("A members' book is yours to play", style::Body),
             PrimaryButton("buttonCollect", "Collect").Into(view.buttonCollect)}
          .Gap(space::Medium)
          .Name("book")
          .Hidden()
          .Into(view.book);
  const Elements parts{
      Dimmer().Hidden().Into(view.overlay),
      Rays(RaysSize).Name("rays").Hidden().Into(view.rays),
      InSafeArea({book}),
  };
  view.canvas = ScreenCanvas("NewMemberOnlyLevelPopup", SortingOrder, parts).Hidden().Build(parent);
  // The component gets its own node beside the canvas, so switching the canvas off in Hide does
  // not switch off the component's node with it.
  parent.AddChild("NewMemberOnlyLevelPopupUI").Add<NewMemberOnlyLevelPopupUI>(view);
}

void NewMemberOnlyLevelPopupUI::OnWake() {
  view.canvas->SetActive(false);
  view.overlay->SetActive(false);
  view.book->SetActive(false);
  view.rays->SetActive(false);
  view.buttonCollect->onClick.Connect(this, &NewMemberOnlyLevelPopupUI::Hide);
  UserData::onMemberOnlyLevelUnlocked.Connect(this, &NewMemberOnlyLevelPopupUI::Show);
}

// Waiting needs the main menu; without its controller the popup opens at once.
void NewMemberOnlyLevelPopupUI::Show() {
  // Once up it shows each further unlock at once; a wait for the turn already counts them all.
  if (IsShowing() || !MainMenuUIController::Instance()) return ShowNow();
  if (!turn.IsRunning()) turn = StartRoutine(ShowInTurnRoutine());
}

Routine NewMemberOnlyLevelPopupUI::ShowInTurnRoutine() {
  // The condition turns true if the popup comes up by another path during the wait. While it only
  // waits, the canvas is off and IsShowing stays false.
  co_await CollectionEventPopupUIHelper::WaitForTurn(*this, [this] { return IsShowing(); });
  ShowNow();
}

void NewMemberOnlyLevelPopupUI::ShowNow() {
  view.canvas->SetActive(true);
  view.overlay->SetActive(true);
  TweenShortcuts::FadeIn(view.overlay, DimmerOpacity, PopOutSeconds);
  const Ref<Node> rays = view.rays;
  // The rays may still be on from an earlier unlock when this runs again, so they go off here and
  // return once the book has grown.
  rays->SetActive(false);
  TweenShortcuts::ScaleIn(view.book, PopInSeconds).OnComplete([rays] { rays->SetActive(true); });
}

void NewMemberOnlyLevelPopupUI::Hide() {
  // Stopped first, because the completion of the book's tween is what switches the rays on.
  KillTweens(view.book);
  view.book->SetActive(false);
  view.rays->SetActive(false);
  view.overlay->SetActive(false);
  view.canvas->SetActive(false);
}

bool NewMemberOnlyLevelPopupUI::IsShowing() const { return view.canvas->IsActive(); }

void NewMemberOnlyLevelPopupUI::SetBookTitle(std::string_view title) {
  // Writes straight to the text node, so the title can be set before or after the popup opens.
  view.textBookTitle->SetText(title);
}

void NewMemberOnlyLevelPopupUI::SetBookThumbnail(SpritePtr thumbnail) {
  view.imageThumbnail->SetSprite(std::move(thumbnail));
}

}  // namespace peel
