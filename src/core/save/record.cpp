/*
 * Writes a record to JSON and reads it back, with one walker for each direction. RecordFields
 * leads the walk: entering a field or element pushes a position on a stack, a visit acts on the
 * top one, and leaving pops it, so nested records and lists need no code of their own. The writer
 * builds a tree that is dumped at the end, while the reader overwrites only the fields that the
 * parsed text has.
 */
#include "core/save/record.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace peel {
namespace {

class RecordWriter final : public RecordFields {
 public:
  std::string Text() const {
    // A name cut in the middle of a character must not make the whole save fail.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
  }

 private:
  Json& Current() { return *path.back(); }

  bool EnterField(std::string_view name) override {
    path.push_back(&Current()[std::string(name)]);
    return true;
  }
  // Elements are entered in rising order from 0, so each index is one past the end and appends to
  // the array.
  void EnterElement(size_t index) override { path.push_back(&Current()[index]); }
  void Leave() override { path.pop_back(); }

  bool BeginRecord(bool isPresent) override {
    // An empty record becomes {} this way; an absent one keeps the null that entering the field
    // made.
    if (isPresent) Current() = Json::object();
    return isPresent;
  }
  size_t BeginList(size_t size) override {
    Current() = Json::array();
    return size;
  }

  void Integer(int64_t& value, int64_t, int64_t) override { Current() = value; }
  void Visit(bool& value) override { Current() = value; }
  // JSON has no infinity or NaN, so these are stored as 0.
  void Visit(float& value) override { Current() = std::isfinite(value) ? value : 0.0f; }
  void Visit(std::string& value) override { Current() = value; }

  Json root = Json::object();
  // Adding a member can move its siblings, but only ancestors of the current value are on this
  // path, so the pointers hold.
  std::vector<Json*> path{&root};
};

class RecordReader final : public RecordFields {
 public:
  explicit RecordReader(JsonReader root) : path{{std::move(root), {}}} { BeginRecord(true); }

 private:
  struct Step {
    JsonReader value;
    std::vector<JsonReader> items;
  };

  const JsonReader& Current() const { return path.back().value; }

  bool EnterField(std::string_view name) override {
    JsonReader field = Current()[name];
    if (!field.IsPresent()) return false;
    path.push_back({std::move(field), {}});
    return true;
  }
  void EnterElement(size_t index) override { path.push_back({path.back().items[index], {}}); }
  void Leave() override { path.pop_back(); }

  // What the record holds does not matter here: a present field makes Visit create a shared record
  // that was null.
  bool BeginRecord(bool) override {
    if (!Current().IsObject()) Current().Fail("must be an object");
    return true;
  }
  // The text decides the length, so a list of five in memory shrinks to two when the text has two.
  // The items stay in this step, where nested lists cannot overwrite them.
  size_t BeginList(size_t) override {
    path.back().items = Current().Items();
    return path.back().items.size();
  }

  void Integer(int64_t& value, int64_t least, int64_t greatest) override {
    value = Current().Int64(least, greatest);
  }
  void Visit(bool& value) override { value = Current().Bool(); }
  void Visit(float& value) override { value = Current().Float(); }
  void Visit(std::string& value) override { value = Current().Text(); }

  std::vector<Step> path;
};

}  // namespace

void RecordFields::Visit(Vec2& value) {
  BeginRecord(true);
  (*this)("x", value.x);
  (*this)("y", value.y);
}

void RecordFields::Visit(Vec3& value) {
  BeginRecord(true);
  (*this)("x", value.x);
  (*this)("y", value.y);
  (*this)("z", value.z);
}

std::string detail::WriteRecord(const DescribeRecord& describe) {
  RecordWriter writer;
  describe(writer);
  return writer.Text();
}

void detail::ReadRecord(std::string_view json, std::string_view source,
                        const DescribeRecord& describe) {
  // An empty text is not valid JSON, so it must not reach the parser; the record keeps its
  // defaults.
  if (json.empty()) return;
  RecordReader reader(JsonReader::Parse(json, std::string(source)));
  describe(reader);
}

}  // namespace peel
