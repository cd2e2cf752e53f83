/*
 * Builds the two generations of the floating button and keeps at most one of them on show. Changes
 * of group, loaded pictures and a claim of no-ads hours all lead to the same check, which hides
 * both buttons or shows the one for the current look. The choice between the kinds is left to
 * ChooseOfferGroupWidget. A change of look sets a flag at once and shows the button after a wait
 * for the group and its pictures.
 */
#include "store/offer_group/offer_group_floating_button_activator.h"

#include "core/kit/kit.h"
#include "engine/routine/waits.h"
#include "engine/ui/layout/layout_element.h"
#include "store/collection_event/collection_floating_widgets.h"
#include "store/live_ops/balancy_manager.h"
#include "store/no_ads/start_no_ads_controller.h"
#include "store/offer_group/offer_group_entry_choice.h"
#include "store/offer_group/offer_group_floating_button.h"

namespace peel {

using namespace ui;

namespace {

constexpr float ButtonSide = 180;
constexpr float PictureSide = 150;
constexpr float IconSide = 110;
constexpr Vec2 BarSize{170, 26};
constexpr float BarRim = 5;

// The two components that the activator needs from one built generation.
struct Generation {
  Ref<OfferGroupFloatingButton> button;
  Ref<CollectionFloatingProgressBar> bar;
};

// Describes the tree first, builds it, and only then adds the components, because the references
// handed to Into are read after Build. The whole node starts hidden and waits for ShowButton.
Generation AddGeneration(Node& parent, const std::string& name, const Tone& tone) {
  OfferGroupFloatingButton::View view;
  Ref<Node> badge;
  Ref<Image> fill;
  const Element face = Stack{Shape(tone.face, radius::Large)
                                 .Size(Vec2(PictureSide))
                                 .Name("background")
                                 .Into(view.background),
                             Picture(nullptr, Vec2(IconSide)).Name("icon").Into(view.icon)};
  const Element bar =
      Shape(palette::Ink, radius::Pill)
          .Size(BarSize)
          .Name("collectionFloatingProgressBar")
          .With(Shape(palette::Gold, radius::Pill)
                    .Name("imageFill")
                    .Fill(BarRim)
                    .Edit<Image>([](Image& image) { image.SetFillMethod(FillMethod::FromLeft); })
                    .Into(fill))
          .Hidden();
  Node& node = Column{ButtonWith("button", tone, Vec2(ButtonSide), face)
                          .Into(view.button)
                          .With(Element("collectionFloatingBadge")
                                    .Fill()
                                    .With(Badge("0").Name("floatingBadge").Hidden().Into(badge))),
                      Pill({Line("", style::Caption.On(tone::Plum))
                                .Name("durationText")
                                .Into(view.durationText)}),
                      bar}
                   .Gap(space::Tiny)
                   .Name(name)
                   .Hidden()
                   .Build(parent);
  // Looked up by the name given in the tree above, so the two strings must stay the same. This
  // also holds for the bar below.
  Node& badgeHolder = PartOf(node, "collectionFloatingBadge");
  // The badge is built hidden, so its text is found only by a search that includes inactive nodes.
  view.collectionFloatingBadge = badgeHolder.Add<CollectionFloatingBadge>(
      CollectionFloatingBadge::View{badge, badge->FindInChildren<Text>(Search::IncludeInactive)});
  Node& barNode = PartOf(node, "collectionFloatingProgressBar");
  Generation generation;
  generation.bar = barNode.Add<CollectionFloatingProgressBar>(fill);
  // Has to be set before the view is moved into the button on the next line.
  view.backgroundGem = IconSprite("gem-stone");
  generation.button = node.Add<OfferGroupFloatingButton>(std::move(view));
  return generation;
}

}  // namespace

OfferGroupFloatingButtonActivator& OfferGroupFloatingButtonActivator::AddTo(Node& parent) {
  Node& holder = Column{}.Name("offerGroupFloatingButtons").Build(parent);
  const Generation first = AddGeneration(holder, "floatingButton", tone::Orange);
  const Generation second = AddGeneration(holder, "floatingButtonV2", tone::Plum);
  // The order follows the fields of View: the old look's pair first, then the new look's.
  return holder.Add<OfferGroupFloatingButtonActivator>(
      View{first.button, first.bar, second.button, second.bar});
}

// Any of the three signals can change what should be shown. The direct check at the end covers
// what happened while the component was disabled and nothing was connected.
void OfferGroupFloatingButtonActivator::OnEnable() {
  if (const auto manager = BalancyManager::Instance()) {
    manager->OfferGroupService().OnCurrentOfferGroupUpdated.Connect(
        this, &OfferGroupFloatingButtonActivator::CheckCurrentOfferGroup);
    manager->SpritesPreLoadService().FloatButtonSpritesPreload().OnAllSpritesLoaded.Connect(
        this, &OfferGroupFloatingButtonActivator::CheckCurrentOfferGroup);
  }
  if (const auto startNoAds = StartNoAdsController::Instance()) {
    startNoAds->onStartNoAdsClaimed.Connect(
        this, &OfferGroupFloatingButtonActivator::CheckCurrentOfferGroup);
  }
  CheckCurrentOfferGroup();
}

void OfferGroupFloatingButtonActivator::OnDisable() {
  // The manager and the controller are looked up again, as either may be gone by now.
  if (const auto manager = BalancyManager::Instance()) {
    manager->OfferGroupService().OnCurrentOfferGroupUpdated.Disconnect(this);
    manager->SpritesPreLoadService().FloatButtonSpritesPreload().OnAllSpritesLoaded.Disconnect(
        this);
  }
  if (const auto startNoAds = StartNoAdsController::Instance()) {
    startNoAds->onStartNoAdsClaimed.Disconnect(this);
  }
}

// Without a group or its pictures both buttons are hidden. Otherwise ShowButton decides, and it
// may still hide them, for example for a progressive offer during the no-ads hours.
void OfferGroupFloatingButtonActivator::CheckCurrentOfferGroup() {
  const auto manager = BalancyManager::Instance();
  if (!manager || !manager->OfferGroupService().CurrentOfferGroupInfo() ||
      !manager->SpritesPreLoadService().FloatButtonSpritesPreload().IsAllSpritesLoaded()) {
    HideButton();
    return;
  }
  ShowButton();
}

void OfferGroupFloatingButtonActivator::ShowButton() {
  const Ref<OfferGroupFloatingButton>& other =
      isNewUI ? view.floatingButton : view.floatingButtonV2;
  // The other look's button goes first, even when the chosen one turns out to be missing. With
  // isNewUI true this hides floatingButton and goes on with floatingButtonV2.
  if (other) other->SetActive(false);
  const Ref<OfferGroupFloatingButton>& button =
      isNewUI ? view.floatingButtonV2 : view.floatingButton;
  const Ref<CollectionFloatingProgressBar>& bar =
      isNewUI ? view.collectionFloatingProgressBarV2 : view.collectionFloatingProgressBar;
  const auto manager = BalancyManager::Instance();
  if (!button || !manager) return;
  const std::optional<OfferGroupInfo>& current =
      manager->OfferGroupService().CurrentOfferGroupInfo();
  switch (ChooseOfferGroupWidget(
      current, OfferEntryPoint::FloatingButton,
      manager->SpritesPreLoadService().FloatButtonSpritesPreload().IsAllSpritesLoaded(),
      StartNoAdsController::StartNoAdsTimeLeft())) {
    case OfferGroupWidgetKind::CollectionEvent:
      // Any kind but None implies that the group is present, so the optional can be dereferenced
      // here and in the next case.
      button->ShowButton(*current);
      if (bar) bar->SetActive(true);
      break;
    case OfferGroupWidgetKind::ProgressiveOffer:
      button->ShowButton(*current);
      // The bar may still be active from an earlier collection event on this button.
      if (bar) bar->SetActive(false);
      break;
    case OfferGroupWidgetKind::None:
      // A group that shows no button here leaves none of an earlier group's.
      HideButton();
      break;
  }
}

// The bars need no call of their own: AddGeneration places each inside its button's node, so it
// disappears with it.
void OfferGroupFloatingButtonActivator::HideButton() {
  if (view.floatingButton) view.floatingButton->SetActive(false);
  if (view.floatingButtonV2) view.floatingButtonV2->SetActive(false);
}

void OfferGroupFloatingButtonActivator::RefreshShowButton(bool isNew) {
  // Set before the wait, so a check that a signal sets off meanwhile already uses the new look.
  isNewUI = isNew;
  // Restarting drops an earlier wait. After calls with true and then false, one routine is left,
  // and it shows the old look.
  RestartRoutine(refresh, RefreshRoutine());
}

Routine OfferGroupFloatingButtonActivator::RefreshRoutine() {
  co_await WaitUntil([] {
    // Looks the manager up afresh on each test, so the wait can start before the manager exists.
    const auto manager = BalancyManager::Instance();
    return manager && manager->OfferGroupService().CurrentOfferGroupInfo() &&
           manager->SpritesPreLoadService().FloatButtonSpritesPreload().IsAllSpritesLoaded();
  });
  ShowButton();
}

}  // namespace peel
