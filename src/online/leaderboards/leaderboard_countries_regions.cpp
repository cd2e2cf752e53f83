/*
 * Builds the list of keys once, in the constructor, by cutting two fixed tables of two-letter
 * codes into pieces, countries first and then states.
 */
#include "online/leaderboards/leaderboard_countries_regions.h"

#include <string_view>

namespace peel {
namespace {

constexpr size_t CodeLength = 2;

// Each code is two characters and a space, also at the end of a line, because the literals are
// joined with nothing between them. A missing space would shift the codes after it.
constexpr std::string_view Countries =
    "AD AE AF AG AI AL AM AO AQ AR AS AT AU AW AX AZ BB BD BE BG BH BI BJ BM BN BO BR BS BT BV "
    "BW BY BZ CA CC CG CH CI CK CL CM CN CO CR CU CV CW CX CY CZ DE DJ DK DM DO DZ EC EE EG EH "
    "ER ES ET FI FJ FM FO FR GA GB GD GE GF GG GH GI GL GM GN GP GR GT GU GW GY HK HN HR HT HU "
    "ID IE IL IM IN IQ IR IS IT JE JM JO JP KE KG KH KI KM KP KR KW KY KZ LA LB LC LI LK LR LS "
    "LT LU LV LY MA MC MD ME MF MG MH MK ML MM MN MO MQ MR MS MT MU MV MW MX MY MZ NA NC NE NF "
    "NG NI NL NO NP NR NU NZ OM PA PE PF PG PH PK PL PN PR PS PT PW PY QA RE RO RS RU RW SA SB "
    "SC SD SE SG SH SI SK SL SM SN SO SR SS SV SX SY SZ TD TG TH TJ TK TL TM TN TO TR TT TV TW "
    "TZ UA UG US UY UZ VA VE VI VN VU WS XK YE YT ZA ZM ZW ";

constexpr std::string_view States =
    "AL AK AZ AR CA CO CT DE FL GA HI ID IL IN IA KS KY LA ME MD MA MI MN MS MO MT NE NV NH NJ "
    "NM NY NC ND OH OK OR PA RI SC SD TN TX UT VT VA WA WV WI WY ";

void AddKeys(std::vector<std::string>& keys, const std::string& prefix, std::string_view codes) {
  // "AD AE " is read at 0 and 3, and the loop ends at 6, so the trailing space adds no key.
  for (size_t at = 0; at < codes.size(); at += CodeLength + 1) {
    keys.push_back(prefix + std::string(codes.substr(at, CodeLength)));
  }
}

}  // namespace

LeaderboardCountriesRegions::LeaderboardCountriesRegions() {
  AddKeys(keys, "country_", Countries);
  AddKeys(keys, "region_", States);
}

}  // namespace peel
