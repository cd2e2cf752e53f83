#include "core/save/record.h"

#include <cmath>

#include <fmt/format.h>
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
  using Json = nlohmann::ordered_json;

  Json& Current() { return *path.back(); }

  bool EnterField(std::string_view name) override {
    path.push_back(&Current()[std::string(name)]);
    return true;
  }
  void EnterElement(size_t index) override { path.push_back(&Current()[index]); }
  void Leave() override { path.pop_back(); }

  bool BeginRecord(bool isPresent) override {
    if (isPresent) Current() = Json::object();
    return isPresent;
  }
  size_t BeginList(size_t size) override {
    Current() = Json::array();
    return size;
  }

  void Integer(int64_t& value, int64_t, int64_t) override { Current() = value; }
  void Visit(bool& value) override { Current() = value; }
  void Visit(float& value) override { Current() = std::isfinite(value) ? value : 0.0f; }
  void Visit(std::string& value) override { Current() = value; }

  Json root = Json::object();
  std::vector<Json*> path{&root};
};

class RecordReader final : public RecordFields {
 public:
  RecordReader(std::string_view text, std::string_view source)
      : root(Json::parse(text, nullptr, false)), path{{&root, std::string(source)}} {
    Expect(root.is_object(), "a JSON object");
  }

 private:
  using Json = nlohmann::json;

  struct Step {
    const Json* value;
    std::string label;
  };

  const Json& Current() const { return *path.back().value; }

  void Expect(bool isMet, std::string_view what) const {
    if (isMet) return;
    std::string place;
    for (const Step& step : path) place += step.label;
    throw RecordError(fmt::format("{}: expected {}", place, what));
  }

  bool EnterField(std::string_view name) override {
    const auto found = Current().find(name);
    if (found == Current().end() || found->is_null()) return false;
    path.push_back({&*found, fmt::format("{}{}", path.size() == 1 ? ": " : ".", name)});
    return true;
  }
  void EnterElement(size_t index) override {
    path.push_back({&Current()[index], fmt::format("[{}]", index)});
  }
  void Leave() override { path.pop_back(); }

  bool BeginRecord(bool) override {
    Expect(Current().is_object(), "an object");
    return true;
  }
  size_t BeginList(size_t) override {
    Expect(Current().is_array(), "a list");
    return Current().size();
  }

  void Integer(int64_t& value, int64_t least, int64_t greatest) override {
    Expect(Current().is_number_integer(), "a whole number");
    const auto number = Current().get<int64_t>();
    const bool hasWrapped = Current().is_number_unsigned() && number < 0;
    Expect(!hasWrapped && number >= least && number <= greatest, "a number in range");
    value = number;
  }
  void Visit(bool& value) override {
    Expect(Current().is_boolean(), "true or false");
    value = Current().get<bool>();
  }
  void Visit(float& value) override {
    Expect(Current().is_number(), "a number");
    const auto number = Current().get<double>();
    Expect(std::abs(number) <= std::numeric_limits<float>::max(), "a number in range");
    value = static_cast<float>(number);
  }
  void Visit(std::string& value) override {
    Expect(Current().is_string(), "a text");
    value = Current().get<std::string>();
  }

  Json root;
  std::vector<Step> path;
};

}  // namespace

void RecordFields::Visit(glm::vec3& value) {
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
  if (json.empty()) return;
  RecordReader reader(json, source);
  describe(reader);
}

}  // namespace peel
