#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json_reader.h"
#include "engine/base/math.h"

namespace peel {

class RecordFields;

/// A plain struct that lists its stored fields once, in stored order. Reading and writing both
/// follow from that list:
///
///     void Describe(RecordFields& field) { field("step", step); }
template <class T>
concept Record = requires(T record, RecordFields& field) { record.Describe(field); };

/// Walks the fields of a record, to read them from JSON or to write them to it.
class RecordFields {
 public:
  virtual ~RecordFields() = default;

  template <class T>
  void operator()(std::string_view name, T& value) {
    if (!EnterField(name)) return;
    Visit(value);
    Leave();
  }

  /// An enumeration, stored as its number from 0 to `last`.
  template <class Enum>
  void operator()(std::string_view name, Enum& value, Enum last) {
    if (!EnterField(name)) return;
    auto number = static_cast<int64_t>(value);
    Integer(number, 0, static_cast<int64_t>(last));
    value = static_cast<Enum>(number);
    Leave();
  }

 private:
  /// False when there is nothing to read, which leaves the field as it is.
  virtual bool EnterField(std::string_view name) = 0;
  virtual void EnterElement(size_t index) = 0;
  virtual void Leave() = 0;

  /// Each is told what the record holds and answers what it should hold.
  virtual bool BeginRecord(bool isPresent) = 0;
  virtual size_t BeginList(size_t size) = 0;

  virtual void Integer(int64_t& value, int64_t least, int64_t greatest) = 0;
  virtual void Visit(bool& value) = 0;
  virtual void Visit(float& value) = 0;
  virtual void Visit(std::string& value) = 0;
  void Visit(Vec2& value);
  void Visit(Vec3& value);

  template <std::signed_integral T>
  void Visit(T& value) {
    int64_t wide = value;
    Integer(wide, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    value = static_cast<T>(wide);
  }

  template <Record T>
  void Visit(T& record) {
    BeginRecord(true);
    record.Describe(*this);
  }

  template <Record T>
  void Visit(std::shared_ptr<T>& record) {
    if (!BeginRecord(record != nullptr)) return;
    if (!record) record = std::make_shared<T>();
    record->Describe(*this);
  }

  template <class T>
  void Visit(std::vector<T>& list) {
    list.resize(BeginList(list.size()));
    for (size_t i = 0; i < list.size(); ++i) {
      EnterElement(i);
      Visit(list[i]);
      Leave();
    }
  }
};

namespace detail {
using DescribeRecord = std::function<void(RecordFields&)>;
std::string WriteRecord(const DescribeRecord& describe);
void ReadRecord(std::string_view json, std::string_view source, const DescribeRecord& describe);
}  // namespace detail

/// Compact JSON, with the fields in declared order.
template <Record T>
std::string ToJson(T record) {
  return detail::WriteRecord([&](RecordFields& field) { record.Describe(field); });
}

/// A fresh record, overwritten with the fields that the text has; an empty text has none. A record
/// with a `Tidy()` is then tidied: it drops what a text can hold but the record never does.
/// Throws a DataError that starts with `source`, the file or key that the text came from.
template <Record T>
T FromJson(std::string_view json, std::string_view source = "record") {
  T record;
  detail::ReadRecord(json, source, [&](RecordFields& field) { record.Describe(field); });
  if constexpr (requires { record.Tidy(); }) record.Tidy();
  return record;
}

}  // namespace peel
