/*
 * Keeps free-form JSON as compact text in SecurePrefs and parses it on reading.
 */
#include "core/save/value_tree.h"

#include <nlohmann/json.hpp>

#include "core/save/secure_prefs.h"

namespace peel {

void SetJsonTree(std::string_view key, const Json& tree) {
  // Bytes that are not valid UTF-8 are replaced; otherwise dump would throw.
  SecurePrefs::SetJson(key, tree.dump(-1, ' ', false, Json::error_handler_t::replace));
}

JsonReader GetJsonTree(std::string_view key) {
  const std::string text = SecurePrefs::GetString(key);
  return JsonReader::Parse(text.empty() ? "null" : text, std::string(key));
}

}  // namespace peel
