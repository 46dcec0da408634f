/*
 * Answers typed reads from a shared map and fills that map through chaining setters. The
 * single-value getters mostly look a key up with Read, where Convert decides whether the stored
 * kind may answer; the list getters go through ReadList, which converts element by element. JSON
 * text enters through MapOf and leaves through JSON(). Copies of a document point to one map, so a
 * setter called on one copy shows in the others, whereas a plain map read as a document is copied
 * first.
 */
#include "backend/documents/network_data.h"

#include <cmath>
#include <limits>

#include "backend/documents/document_date.h"
#include "backend/documents/network_json.h"
#include "backend/documents/network_value.h"

namespace Networking {
namespace {

using Kind = NetworkList::Kind;

/// Rounds halves to even; a number that does not fit gives no value.
template <class Integer>
std::optional<Integer> Rounded(double number) {
  // With the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
  const double rounded = std::nearbyint(number);
  const double lowest = static_cast<double>(std::numeric_limits<Integer>::min());
  // The upper bound is the negated minimum, a power of two that a double holds exactly. The
  // maximum of a 64-bit integer would round up to 2^63 as a double and let that value through to
  // an overflowing cast. For int, 2147483647.4 fits and 2147483648 does not. NaN fails both
  // comparisons and gives no value.
  if (rounded >= lowest && rounded < -lowest) return static_cast<Integer>(rounded);
  return std::nullopt;
}

/// A value of the type itself, or a JSON number converted to it.
template <class T>
std::optional<T> Convert(const NetworkValue& value) {
  // The exact kind is tried first. Only int, 64-bit integer, float and document have a second
  // source below; other types get no conversion.
  if (const T* same = value.If<T>()) return *same;
  if constexpr (std::same_as<T, int> || std::same_as<T, std::int64_t>) {
    if (const double* number = value.If<double>()) return Rounded<T>(*number);
  } else if constexpr (std::same_as<T, float>) {
    if (const double* number = value.If<double>()) return static_cast<float>(*number);
  } else if constexpr (std::same_as<T, NetworkData>) {
    // Copies the map's entries, so setting a key in the result leaves the stored map as it was. A
    // value already held as a document is returned above and still shares its map.
    if (const auto* map = value.If<NetworkValue::Map>()) return NetworkData(**map);
  }
  return std::nullopt;
}

template <class T>
std::optional<T> Read(const NetworkMap& map, std::string_view name) {
  const NetworkValue* value = map.Find(name);
  return value ? Convert<T>(*value) : std::nullopt;
}

/// Reads a generic list, or one that was set as `typed`.
template <class T>
std::optional<std::vector<T>> ReadList(const NetworkMap& map, std::string_view name, Kind typed) {
  const NetworkValue::List list = Read<NetworkValue::List>(map, name).value_or(nullptr);
  // A list set from code answers only for its own kind: one stored as Int is refused when 64-bit
  // integers are asked for, although a generic list would be converted.
  if (!list || (list->kind != Kind::Generic && list->kind != typed)) return std::nullopt;
  std::vector<T> elements;
  for (const NetworkValue& item : list->items) {
    // Elements that do not convert are dropped, so the result may be shorter and its indexes may
    // differ from the stored ones: [1, null, 2.5] read as int gives 1 and 2.
    if (auto element = Convert<T>(item)) elements.push_back(std::move(*element));
  }
  return elements;
}

template <class T>
std::vector<T> OrEmpty(std::optional<std::vector<T>> list) {
  return list ? std::move(*list) : std::vector<T>();
}

NetworkValue::Map MapOf(std::string_view json) {
  // Text that is not an object gives a null pointer here, which the constructor taking a shared
  // map replaces with an empty map.
  return Convert<NetworkValue::Map>(NetworkJson::From(json)).value_or(nullptr);
}

}  // namespace

// Each constructor leaves _data pointing to a map; the getters rely on this and dereference it
// without a check.
NetworkData::NetworkData() : _data(std::make_shared<NetworkMap>()) {}

NetworkData::NetworkData(std::shared_ptr<NetworkMap> data)
    : _data(data ? std::move(data) : std::make_shared<NetworkMap>()) {}

NetworkData::NetworkData(const NetworkMap& data) : NetworkData() {
  // Nested maps are copied in turn through ToNetworkType, at every depth of maps. Lists and values
  // that are already documents keep sharing their contents with the source.
  for (const auto& [key, value] : data) _data->Set(key, ToNetworkType(value));
}

NetworkValue NetworkData::ToNetworkType(const NetworkValue& value) {
  if (const auto* map = value.If<NetworkValue::Map>()) return NetworkData(**map);
  return value;
}

// Dereferencing an absent OptionalData yields its default document, so a missing key needs no
// check here. Chained calls such as Child("a").Child("b") therefore work when "a" is missing.
NetworkData NetworkData::Child(std::string_view name) const { return *GetData(name); }
std::vector<NetworkData> NetworkData::Children(std::string_view name) const {
  return OrEmpty(GetDataList(name));
}
std::vector<int> NetworkData::Ints(std::string_view name) const { return OrEmpty(GetIntList(name)); }
std::vector<float> NetworkData::Floats(std::string_view name) const { return OrEmpty(GetFloatList(name)); }
std::vector<std::string> NetworkData::Strings(std::string_view name) const {
  return OrEmpty(GetStringList(name));
}

std::vector<std::string> NetworkData::Keys() const {
  std::vector<std::string> keys;
  for (const auto& entry : *_data) keys.push_back(entry.first);
  return keys;
}

bool NetworkData::IsEmpty() const { return _data->empty(); }
bool NetworkData::ContainsKey(std::string_view key) const { return _data->Find(key) != nullptr; }

std::optional<std::string> NetworkData::GetString(std::string_view name) const {
  return Read<std::string>(*_data, name);
}
std::optional<bool> NetworkData::GetBoolean(std::string_view name) const { return Read<bool>(*_data, name); }
std::optional<int> NetworkData::GetInt(std::string_view name) const { return Read<int>(*_data, name); }
std::optional<std::int64_t> NetworkData::GetLong(std::string_view name) const {
  return Read<std::int64_t>(*_data, name);
}
std::optional<float> NetworkData::GetFloat(std::string_view name) const { return Read<float>(*_data, name); }
std::optional<double> NetworkData::GetDouble(std::string_view name) const {
  return Read<double>(*_data, name);
}

std::optional<std::int64_t> NetworkData::GetNumber(std::string_view name) const {
  // Unlike GetLong, this also takes a number set from code as int or float. An int is widened and
  // a float rounded, so 2.5f gives 2; 64-bit integers and doubles are left to Convert.
  const NetworkValue* value = _data->Find(name);
  if (!value) return std::nullopt;
  if (const int* number = value->If<int>()) return *number;
  if (const float* number = value->If<float>()) return Rounded<std::int64_t>(*number);
  return Convert<std::int64_t>(*value);
}

std::optional<std::time_t> NetworkData::GetDate(std::string_view name) const {
  return ReadDate(GetString(name).value_or(""));
}

OptionalData NetworkData::GetData(std::string_view name) const {
  // A nested document shares its map with the result, but a nested plain map gives a fresh copy on
  // each call.
  if (const auto document = Read<NetworkData>(*_data, name)) return *document;
  return std::nullopt;
}

std::shared_ptr<NetworkList> NetworkData::GetObjectList(std::string_view name) const {
  NetworkValue::List list = Read<NetworkValue::List>(*_data, name).value_or(nullptr);
  // The pointer is the stored one, so a change made through it also changes this document.
  return list && list->kind == Kind::Generic ? list : nullptr;
}

std::optional<std::vector<NetworkData>> NetworkData::GetDataList(std::string_view name) const {
  // Generic is passed as the typed kind too, so a list stored by AddObjectList, whose kind is
  // Document, gives no value here.
  return ReadList<NetworkData>(*_data, name, Kind::Generic);
}

std::optional<std::vector<std::string>> NetworkData::GetStringList(std::string_view name) const {
  return ReadList<std::string>(*_data, name, Kind::Text);
}

std::optional<std::vector<int>> NetworkData::GetIntList(std::string_view name) const {
  return ReadList<int>(*_data, name, Kind::Int);
}

std::optional<std::vector<std::int64_t>> NetworkData::GetLongList(std::string_view name) const {
  return ReadList<std::int64_t>(*_data, name, Kind::Long);
}

std::optional<std::vector<float>> NetworkData::GetFloatList(std::string_view name) const {
  return ReadList<float>(*_data, name, Kind::Float);
}

std::optional<std::vector<double>> NetworkData::GetDoubleList(std::string_view name) const {
  return ReadList<double>(*_data, name, Kind::Double);
}

std::optional<std::vector<bool>> NetworkData::GetBooleanList(std::string_view name) const {
  return ReadList<bool>(*_data, name, Kind::Boolean);
}

// The map pointer converts implicitly to a NetworkValue of the Map kind.
std::string NetworkData::JSON() const { return NetworkJson::To(_data); }

NetworkRequestData::NetworkRequestData(std::string_view jsonString) : NetworkData(MapOf(jsonString)) {}

NetworkRequestData& NetworkRequestData::Add(std::string_view paramName, NetworkValue value) {
  // Writes into the shared map, so every copy of this document sees the new value.
  BaseData()->Set(paramName, std::move(value));
  return *this;
}

NetworkRequestData& NetworkRequestData::AddString(std::string_view paramName, std::string_view value) {
  // A value holds std::string, not a view, so the text is copied and the caller's buffer need not
  // outlive the call.
  return Add(paramName, std::string(value));
}

NetworkRequestData& NetworkRequestData::AddBoolean(std::string_view paramName, bool value) {
  return Add(paramName, value);
}

NetworkRequestData& NetworkRequestData::AddNumber(std::string_view paramName, int value) {
  return Add(paramName, value);
}

NetworkRequestData& NetworkRequestData::AddNumber(std::string_view paramName, std::int64_t value) {
  return Add(paramName, value);
}

NetworkRequestData& NetworkRequestData::AddNumber(std::string_view paramName, float value) {
  return Add(paramName, value);
}

NetworkRequestData& NetworkRequestData::AddNumber(std::string_view paramName, double value) {
  return Add(paramName, value);
}

NetworkRequestData& NetworkRequestData::AddNumberList(std::string_view paramName,
                                                      const std::vector<int>& child) {
  // The kind must match the one GetIntList passes to ReadList, or the list could not be read back;
  // the other list setters pair with their getters in the same way, apart from the object lists.
  return Add(paramName, NetworkList::Of(Kind::Int, child));
}

NetworkRequestData& NetworkRequestData::AddNumberList(std::string_view paramName,
                                                      const std::vector<std::int64_t>& child) {
  return Add(paramName, NetworkList::Of(Kind::Long, child));
}

NetworkRequestData& NetworkRequestData::AddNumberList(std::string_view paramName,
                                                      const std::vector<float>& child) {
  return Add(paramName, NetworkList::Of(Kind::Float, child));
}

NetworkRequestData& NetworkRequestData::AddNumberList(std::string_view paramName,
                                                      const std::vector<double>& child) {
  return Add(paramName, NetworkList::Of(Kind::Double, child));
}

NetworkRequestData& NetworkRequestData::AddStringList(std::string_view paramName,
                                                      const std::vector<std::string>& child) {
  return Add(paramName, NetworkList::Of(Kind::Text, child));
}

NetworkRequestData& NetworkRequestData::AddObject(std::string_view paramName, const NetworkData& child) {
  // Stored as a plain map, so GetData later returns a copy of the entries as they are at that
  // moment.
  return Add(paramName, child.BaseData());
}

NetworkRequestData& NetworkRequestData::AddObjectList(std::string_view paramName,
                                                      const std::vector<NetworkData>& child) {
  return Add(paramName, NetworkList::Of(Kind::Document, child));
}

NetworkRequestData& NetworkRequestData::AddObjectList(std::string_view paramName,
                                                      const std::vector<NetworkRequestData>& child) {
  // Each element is stored as its NetworkData base. Nothing is lost, since the derived class has
  // no fields, and the map stays shared with the caller's element.
  return Add(paramName, NetworkList::Of(Kind::Document, child));
}

NetworkRequestData& NetworkRequestData::AddJSONStringAsObject(std::string_view paramName,
                                                              std::string_view jsonString) {
  // Malformed text is stored as null, after which ContainsKey is true for the name although the
  // typed getters give no value.
  return Add(paramName, NetworkJson::From(jsonString));
}

NetworkRequestData& NetworkRequestData::AddDate(std::string_view paramName, std::time_t date) {
  return Add(paramName, WriteDate(date));
}

}  // namespace Networking
