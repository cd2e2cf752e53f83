/*
 * Turns the command line into driver options, then answers each command on standard input with a
 * line on standard output until the input ends. The options must be complete before Drive is
 * called, since it builds the driver from them at once. An exception that escapes the loop ends
 * the process with 2; the end of the input ends it with 0, or with 1 if faults were counted.
 */
#include <cmath>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/commands.h"
#include "engine/base/faults.h"
#include "shell/application/feature_flags.h"
#include "tutorials/onboarding/on_boarding.h"

namespace peel {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// A fixed date, so that a run without --now repeats too: 1 June 2026, noon.
constexpr int64_t DefaultNow = 1'780'315'200;

// Registers a flag whose texts are split at their first equals sign: `a=b=c` gives `a` and `b=c`,
// and `a=` gives an empty value. The split runs while the app parses, so `pairs` and the two C
// strings must live until then.
void AddPairs(CLI::App& app, const char* flag, const char* form, Pairs& pairs, const char* help) {
  const auto split = [flag, form, &pairs](const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      const size_t equals = text.find('=');
      if (equals == text.npos) throw CLI::ValidationError(flag, std::string("expected ") + form);
      pairs.emplace_back(text.substr(0, equals), text.substr(equals + 1));
    }
  };
  app.add_option_function<std::vector<std::string>>(flag, split, help)->type_name(form);
}

// To the game the end of input is a kill: not even the destroy steps run, since they might save.
[[noreturn]] void Drive(const Driver::Options& options) {
  Driver driver(options);
  for (std::string line; std::getline(std::cin, line);) {
    // A line without words gets no answer, so a caller must not wait for one.
    if (Arguments(line).IsEmpty()) continue;
    const std::string answer = Execute(driver, line);
    driver.FinishServicesWork();
    // The flush matters twice: a caller on a pipe waits for this answer before it sends more, and
    // _Exit below flushes nothing.
    std::cout << answer << std::endl;
  }
  std::_Exit(Faults::Get().Count() == 0 ? 0 : 1);
}

}  // namespace
}  // namespace peel

int main(int argc, char** argv) {
  using namespace peel;
  Driver::Options options;
  // Starts from the engine's own size, which therefore stands when --size is not given.
  std::array size{options.engine.screenWidth, options.engine.screenHeight};
  int64_t now = DefaultNow;

  CLI::App app("Plays Peelpage with no window: one command a line in, one line of JSON out.");
  app.add_option("--data", options.dataFolder, "The phone and the services' state")->required();
  app.add_option("--config", options.configFiles, "A JSON patch over config/default.json");
  AddPairs(app, "--var", "ID=VALUE", options.variables, "A remote variable's value");
  AddPairs(app, "--service", "NAME=MODE", options.serviceModes, "A stand-in's mode");
  app.add_option("--size", size, "The screen, as WIDTHxHEIGHT")
      ->delimiter('x')
      ->check(CLI::Range(1, Driver::LargestSide));
  app.add_option("--seed", options.engine.seed, "The seed of every random draw");
  app.add_option("--now", now, "Where the clocks start, in Unix seconds");
  double zoneHours = 0;
  app.add_option("--zone", zoneHours, "The phone's time zone, in hours ahead of UTC (-8, 5.5)")
      ->check(CLI::Range(-12.0, 14.0))
      ->check([](const std::string& text) {
        // Zones lie on whole quarters of an hour.
        const double quarters = std::strtod(text.c_str(), nullptr) * 4;
        // An empty text accepts the value: 5.5 gives 22 quarters and passes, 5.3 gives 21.2 and is
        // refused.
        return quarters == std::round(quarters) ? "" : "a zone is a whole number of quarter hours";
      });
  app.add_flag("--weekly", FeatureFlags::weeklyLeaderboardSwitch,
               "Turns on the weekly tournaments, which the game keeps off");
  bool isOnBoardingOff = false;
  app.add_flag("--no-onboarding", isOnBoardingOff,
               "Plays as one who has been through the menu's onboarding, which then never starts");
  CLI11_PARSE(app, argc, argv);
  OnBoarding::onBoardingSwitch = !isOnBoardingOff;

  options.engine.screenWidth = size[0];
  options.engine.screenHeight = size[1];
  options.engine.virtualStart = DateTime::FromUnixSeconds(now);
  options.engine.virtualZone = TimeSpan::FromMinutes(zoneHours * 60);
  try {
    Drive(options);
  } catch (const std::exception& error) {
    std::cerr << "peelpage-drive: " << error.what() << '\n';
    return 2;
  }
}
