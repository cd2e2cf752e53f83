/*
 * Reads JSON through light handles: a reader holds a shared document, a pointer to one value in it
 * and the path that led there. Parse builds the document, and the readers handed out by indexing,
 * Items and Fields share it, so it lives as long as the last of them. The typed getters pass
 * through Raw, which refuses a missing value, and a refusal ends in Fail, which asks the document
 * which source set that path. Patched builds a new document, so readers of the old one are
 * unaffected.
 */
#include "engine/base/json_reader.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"

namespace peel {
namespace {

// Copying, merging and printing recurse, so hostile nesting could exhaust the stack.
constexpr int DeepestNesting = 64;

std::string FieldPath(const std::string& parent, std::string_view field) {
  return parent.empty() ? std::string(field) : fmt::format("{}.{}", parent, field);
}

}  // namespace

struct JsonReader::Document {
  struct PatchedField {
    std::string path;
    std::string source;
  };

  Json root;
  std::string source;
  std::vector<PatchedField> patchedFields;  // Later patches come last.

  // Records the leaves of a patch, not its objects, since a merge goes into objects but replaces
  // anything else whole, lists included. A null, which removes a field, is recorded too, so a
  // later "is missing" names the patch that removed it.
  void NotePatch(const Json& patch, const std::string& path, const std::string& patchSource) {
    if (!patch.is_object()) return patchedFields.push_back({path, patchSource});
    for (const auto& [field, inner] : patch.items()) {
      NotePatch(inner, FieldPath(path, field), patchSource);
    }
  }

  // Searches backwards so that the latest patch wins. A match counts in both directions: a patched
  // "packs" answers for "packs[2].price", and a patched "shop.price" answers for "shop". The test
  // of the next character keeps "pack" from matching "packs".
  const std::string& SourceOf(std::string_view path) const {
    const auto isWithin = [](std::string_view inner, std::string_view outer) {
      return inner.starts_with(outer) && (inner.size() == outer.size() ||
                                          inner[outer.size()] == '.' || inner[outer.size()] == '[');
    };
    const auto latest = std::find_if(
        patchedFields.rbegin(), patchedFields.rend(),
        [&](auto& field) { return isWithin(path, field.path) || isWithin(field.path, path); });
    return latest == patchedFields.rend() ? source : latest->source;
  }
};

JsonReader JsonReader::Parse(std::string_view text, std::string source) {
  // A DataError is not a Json::exception, so it passes the catch below unchanged and stops the
  // parse at once.
  const auto limitNesting = [&source](int depth, Json::parse_event_t, Json&) {
    if (depth > DeepestNesting) throw DataError(source + ": nested too deeply");
    return true;
  };
  auto document = std::make_shared<Document>();
  try {
    document->root = Json::parse(text, limitNesting, /*allow_exceptions=*/true,
                                 /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    // Cuts the library's bracketed error code, which ends at the first space. With no space, npos
    // + 1 wraps to 0 and the whole text stays.
    const std::string_view what = error.what();
    throw DataError(fmt::format("{}: {}", source, what.substr(what.find(' ') + 1)));
  }
  // Moved only now, because the nesting check and the catch block both still read `source`.
  document->source = std::move(source);
  return {document, &document->root, ""};
}

// The path doubles as the source name in errors. A failed read throws FileError, bad contents
// DataError.
JsonReader JsonReader::Load(const std::string& path) {
  return Parse(Files::Get().Read(path), path);
}

JsonReader JsonReader::LoadContent(std::string_view name) {
  return Load(Files::Get().ContentPath(name));
}

JsonReader JsonReader::Patched(const JsonReader& patch) const {
  if (!patch.IsObject()) patch.Fail("must be an object");
  auto merged = std::make_shared<Document>();
  // The copy starts at this value, not at the old root, yet keeps its full path: patching the
  // reader of "shop" with a price records "shop.price".
  merged->root = Raw();
  merged->source = document->source;
  merged->patchedFields = document->patchedFields;
  merged->root.merge_patch(patch.Raw());
  merged->NotePatch(patch.Raw(), path, patch.document->source);
  return {merged, &merged->root, path};
}

// An absent or null value gives another absent reader with a longer path, so lookups can be
// chained and the error comes when a value is read. A present value of another kind throws here.
JsonReader JsonReader::operator[](std::string_view field) const {
  const Json* inner = nullptr;
  if (IsPresent()) {
    if (!IsObject()) Fail("must be an object");
    if (const auto found = value->find(field); found != value->end()) inner = &*found;
  }
  return {document, inner, FieldPath(path, field)};
}

bool JsonReader::IsPresent() const { return value && !value->is_null(); }
bool JsonReader::IsText() const { return value && value->is_string(); }
bool JsonReader::IsNumber() const { return value && value->is_number(); }
bool JsonReader::IsList() const { return value && value->is_array(); }
bool JsonReader::IsObject() const { return value && value->is_object(); }

bool JsonReader::Bool() const {
  if (!Raw().is_boolean()) Fail("must be true or false");
  return value->get<bool>();
}

int64_t JsonReader::Int64(int64_t min, int64_t max) const {
  // A number written as 3.0 is stored as floating point and so refused, whole or not.
  if (!Raw().is_number_integer()) Fail("must be a whole number");
  // Above INT64_MAX the signed conversion wraps: 9223372036854775808 would become INT64_MIN and
  // could slip under `max`.
  const bool isHuge = value->is_number_unsigned() && value->get<uint64_t>() > uint64_t{INT64_MAX};
  const auto number = value->get<int64_t>();
  if (isHuge || number > max) Fail(fmt::format("must be at most {}", max));
  if (number < min) Fail(fmt::format("must be at least {}", min));
  return number;
}

float JsonReader::Float(float min, float max) const {
  const double number = Double();
  // Compared as floats, so that a bound such as 0.1f admits the text "0.1".
  const auto narrowed = static_cast<float>(std::clamp<double>(number, -FLT_MAX, FLT_MAX));
  // The clamp came before the cast because converting a double beyond float's range is undefined.
  // Without bounds, 1e39 therefore reads as FLT_MAX.
  if (narrowed > max) Fail(fmt::format("must be at most {}", max));
  if (narrowed < min) Fail(fmt::format("must be at least {}", min));
  return narrowed;
}

double JsonReader::Double() const {
  if (!Raw().is_number()) Fail("must be a number");
  return value->get<double>();
}

std::string JsonReader::Text() const {
  if (!Raw().is_string()) Fail("must be text");
  return value->get<std::string>();
}

std::vector<JsonReader> JsonReader::Items() const {
  if (!Raw().is_array()) Fail("must be a list");
  std::vector<JsonReader> items;
  items.reserve(value->size());
  for (const Json& item : *value) {
    // The size before the push is the index of this item, so the first gets "[0]".
    items.push_back({document, &item, fmt::format("{}[{}]", path, items.size())});
  }
  return items;
}

// Null counts as absent, but a present value that is not a list still throws.
std::vector<JsonReader> JsonReader::ItemsOrNone() const {
  return IsPresent() ? Items() : std::vector<JsonReader>{};
}

std::vector<std::string> JsonReader::TextsOrNone() const {
  std::vector<std::string> texts;
  for (const JsonReader& item : ItemsOrNone()) texts.push_back(item.Text());
  return texts;
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::Fields() const {
  if (!Raw().is_object()) Fail("must be an object");
  std::vector<std::pair<std::string, JsonReader>> fields;
  for (auto field = value->begin(); field != value->end(); ++field) {
    // The constructor is private, so the reader is built here rather than inside emplace_back.
    fields.emplace_back(field.key(), JsonReader(document, &*field, FieldPath(path, field.key())));
  }
  return fields;
}

void JsonReader::AllowOnly(std::initializer_list<std::string_view> fields) const {
  for (const auto& [name, field] : Fields()) {
    if (std::find(fields.begin(), fields.end(), name) == fields.end()) {
      field.Fail("is not a known field");
    }
  }
}

// The getters call this before touching `value`, which may be null. The reference points into the
// shared document, so a reader of it must outlive the use.
const Json& JsonReader::Raw() const {
  if (!IsPresent()) Fail("is missing");
  return *value;
}

std::string JsonReader::Dump() const { return Raw().dump(); }

void JsonReader::Fail(std::string_view problem) const {
  throw DataError(fmt::format("{}: {} {}", document->SourceOf(path),
                              path.empty() ? "the document" : path, problem));
}

}  // namespace peel
