#include "core/currency/currency_flights.h"

#include "core/audio/audio_manager.h"
#include "core/currency/panel_currency.h"
#include "core/interaction/vibration_controller.h"
#include "core/kit/labels.h"
#include "core/kit/pictures.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/screen.h"
#include "engine/tween/tween_graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace peel {
namespace {

constexpr float BurstRadius = 36;
constexpr float BurstSeconds = 0.3f;
/// Each icon's burst lasts this much longer than the last one's, so they leave one by one.
constexpr float BurstStagger = 0.02f;
constexpr float PullSeconds = 0.4f;
constexpr float LandingDistance = 0.1f;
constexpr Vec2 InformationOffset{0, -90};

/// One icon of a flight.
struct IconsMove {
  Ref<Node> icon;
  /// It is pulled in once this is over.
  Tween burst;
  /// In world units a second.
  float speed = 0;

  /// Moves one frame's way towards `aim`, unless it has landed there.
  bool Lands(Vec2 aim) {
    if (burst.IsAlive()) return false;
    const Vec2 position = icon->WorldPosition();
    const float distance = Distance(position, aim);
    if (distance < LandingDistance) return true;
    if (speed < distance) speed = distance / PullSeconds;
    icon->SetWorldPosition(MoveTowards(position, aim, speed * Clock::Get().DeltaTime()));
    return false;
  }
};

void PlaySound(const std::string& name) {
  if (!name.empty()) AudioManager::Instance()->Play(name);
}

IconsMove BurstIcon(Node& parent, SpritePtr sprite, int index, Vec2 start,
                    const FlightOptions& options) {
  Node& icon = ui::Picture(std::move(sprite), Vec2(ui::IconSize::Medium)).Build(parent);
  icon.SetLocalPosition(start);
  Random& random = Random::Shared();
  if (const float variety = options.randomScaleFactor; variety > 0) {
    icon.SetScale(random.Range(std::max(0.1f, 1 - variety), 1 + 0.2f * variety));
  }
  const float scaleFactor = Screen::Get().Size().x / Canvas::ReferenceSize.x;
  const float radius = scaleFactor * BurstRadius * options.spreadMultiplier;
  return {icon, TweenLocalMove(icon, start + radius * random.InsideUnitCircle(),
                               BurstSeconds + BurstStagger * static_cast<float>(index))};
}

/// Pops a label up, lets it drift, and fades it away.
void FloatLabel(Node& parent, const ui::Element& label, Vec2 start, Vec2 drift) {
  Node& node = label.Add<CanvasGroup>().Build(parent);
  node.SetLocalPosition(start);
  TweenScale(node, 1, 0.2f).From(0).Ease(Ease::OutBack);
  TweenLocalMove(node, start + drift, 0.5f);
  TweenFade(node.Get<CanvasGroup>(), 0, 0.5f).Delay(1).OnComplete([&node] { node.Destroy(); });
}

void ShowTexts(Node& parent, int count, Vec2 start, const FlightOptions& options) {
  if (!options.information.empty()) {
    FloatLabel(parent, ui::LightLabel(options.information, ui::style::Body).Name("textInformation"),
               start + InformationOffset, options.positionModifier);
  }
  const ui::Element amount = ui::LightLabel("+" + std::to_string(count), ui::style::Title);
  FloatLabel(parent, amount.Name("textAmount").Tint(options.color), start,
             options.positionModifier);
}

}  // namespace

/// One amount on its way to a counter.
struct CurrencyFlights::CurrencyMove {
  Ref<PanelCurrency> target;
  /// What one icon carries, and what has not been credited yet.
  int step;
  int remaining;
  Callback<> onComplete;
  Callback<> onSequenceComplete;
  std::string soundFinished;
  std::vector<IconsMove> icons{};

  void Credit(int amount) {
    remaining -= amount;
    if (target) target->valueToBeAdded -= amount;
  }

  /// Removes the icons that are left, and credits the rest.
  void Clear() {
    for (const IconsMove& each : std::exchange(icons, {})) {
      if (each.icon) each.icon->Destroy();
    }
    Credit(remaining);
  }
};

Currency* CurrencyFlights::FindCurrency(Ref<PanelCurrency> target) {
  if (!target) return nullptr;
  const auto found = std::ranges::find(currencies, target->CurrencyId(), &Currency::id);
  return found == currencies.end() ? nullptr : &*found;
}

void CurrencyFlights::Spawn(const Currency& currency, int count, int iconsCount, Vec2 start,
                            Ref<PanelCurrency> target, const FlightOptions& options) {
  if (count > 0 && iconsCount > 0 && target) {
    target->valueToBeAdded += count;
    PlaySound(currency.soundReward);
    VibrationController::Haptic();

    CurrencyMove flight{target,
                        count / iconsCount,
                        count,
                        options.onComplete,
                        options.onSequenceComplete,
                        currency.soundFinished};
    for (int index = 0; index < iconsCount; ++index) {
      flight.icons.push_back(BurstIcon(GetNode(), currency.icon, index, start, options));
    }
    animatedObjects = SaturatingAdd(animatedObjects, iconsCount);
    effect.push_back(std::make_shared<CurrencyMove>(std::move(flight)));
  }
  if (options.showText) ShowTexts(GetNode(), count, start, options);
}

void CurrencyFlights::CompleteAll() {
  for (const auto& flight : std::exchange(effect, {})) {
    flight->Clear();
    flight->onComplete.CallOnce();
  }
}

void CurrencyFlights::Update() {
  for (size_t index = 0; index < effect.size();) {
    const std::shared_ptr<CurrencyMove> flight = effect[index];
    if (flight->target && !Advance(*flight)) {
      ++index;
      continue;
    }
    std::erase(effect, flight);
    flight->Clear();
    // A flight whose counter has gone is dropped without a word.
    if (!flight->target) continue;
    VibrationController::Haptic();
    flight->onComplete.CallOnce();
  }
}

bool CurrencyFlights::Advance(CurrencyMove& flight) const {
  if (flight.icons.empty()) return true;
  // By way of the screen, since the counter may be on a canvas of another kind.
  const Node& marker = flight.target->marker ? *flight.target->marker : flight.target->GetNode();
  const Vec2 aim = GetNode().ToWorld(ScreenToLocal(GetNode(), LocalToScreen(marker, Vec2(0))));

  for (size_t index = 0; index < flight.icons.size();) {
    IconsMove& each = flight.icons[index];
    if (each.icon && !each.Lands(aim)) {
      ++index;
      continue;
    }
    if (each.icon) each.icon->Destroy();
    flight.icons.erase(flight.icons.begin() + static_cast<std::ptrdiff_t>(index));
    PlaySound(flight.soundFinished);
    flight.Credit(flight.step);
    flight.onSequenceComplete();
  }
  return settling == Settling::AtOnce && flight.icons.empty();
}

}  // namespace peel
