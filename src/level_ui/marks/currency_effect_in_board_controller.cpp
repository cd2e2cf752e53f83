/*
 * Sends earned currency flying from the page to a counter, on a canvas that lets touches through.
 * The flying itself is left to a CurrencyFlights component on the same node; this code looks up
 * the currency, limits the icons and corrects the spread.
 */
#include "level_ui/marks/currency_effect_in_board_controller.h"

#include "economy/counters/currency_panels.h"
#include "engine/base/screen.h"
#include "engine/ui/canvas.h"
#include "level_ui/hud/hud_canvases.h"

namespace peel {

void CurrencyEffectInBoardController::AddTo(Node& root) {
  // One above the drag index, so the icons pass over a sticker being dragged.
  Canvas& canvas = Canvas::Create(root, "CurrencyEffectInBoardController", CanvasMode::Camera,
                                  HudCanvases::DragSortingIndex + 1);
  canvas.SetTakesTouches(false);
  Node& node = canvas.GetNode();
  node.Add<CurrencyEffectInBoardController>(
      node.Add<CurrencyFlights>(AllCurrencies(), CurrencyFlights::Settling::AtOnce));
}

FlightOptions CurrencyEffectInBoardController::PlacementBurst(Callback<> onComplete,
                                                              Callback<> onSequenceComplete) {
  return {.onComplete = std::move(onComplete),
          .onSequenceComplete = std::move(onSequenceComplete),
          .spreadMultiplier = 5,
          .randomScaleFactor = 0.2f};
}

void CurrencyEffectInBoardController::SpawnCurrency(int count, Ref<PanelCurrency> target,
                                                    Vec2 position, FlightOptions options) {
  const Currency* currency = flights->FindCurrency(target);
  if (!currency || count <= 0) return;
  // The flights scale a burst by the screen's width, which this canvas has done already.
  options.spreadMultiplier *= Canvas::ReferenceSize.x / Screen::Get().Size().x;
  // The full count is passed beside the number of icons: 40 stars fly as 25 icons, 10 stars as 10.
  flights->Spawn(*currency, count, std::min(count, MaxIcons), position, target, options);
}

void CurrencyEffectInBoardController::UpdateSortingLayer(bool isNestedBookActive) {
  GetNode().Get<Canvas>().SetSortingLayer(isNestedBookActive ? SortingLayer::NestedBook
                                                             : SortingLayer::Default);
}

}  // namespace peel
