#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Networking {

class NetworkMap;
class NetworkValue;
class OptionalData;
struct NetworkList;

/// Anything that stands for a document's map.
class INetworkData {
 public:
  virtual ~INetworkData() = default;
  virtual const std::shared_ptr<NetworkMap>& BaseData() const = 0;
};

/// A JSON document of the backend. Copies share one map, so it is cheap to pass by value.
///
/// No read fails: a missing key, a null and a value of another kind all give no value, and the reader picks
/// its default: `settings.Child("shopData").GetInt("price").value_or(kDefaultPrice)`.
class NetworkData : public INetworkData {
 public:
  NetworkData();
  /// Copies the entries; those that are maps become nested documents.
  explicit NetworkData(const NetworkMap& data);
  // Copies only: a moved-from document would be left without a map.
  NetworkData(const NetworkData& wrapper) = default;
  NetworkData& operator=(const NetworkData& wrapper) = default;

  /// The nested object, or an empty document.
  NetworkData Child(std::string_view name) const;
  /// The objects of a list, or no elements. `Ints`, `Floats` and `Strings` do the same for their kinds.
  std::vector<NetworkData> Children(std::string_view name) const;
  std::vector<int> Ints(std::string_view name) const;
  std::vector<float> Floats(std::string_view name) const;
  std::vector<std::string> Strings(std::string_view name) const;

  /// The keys, in the order in which they were first set.
  std::vector<std::string> Keys() const;
  bool IsEmpty() const;
  /// True for any value, null included.
  bool ContainsKey(std::string_view key) const;

  // Every number read from JSON is a double, which each number getter takes, rounding halves to even.
  // A number set from code keeps its type: only that type's getter and `GetNumber` answer for it.
  std::optional<std::string> GetString(std::string_view name) const;
  std::optional<bool> GetBoolean(std::string_view name) const;
  std::optional<int> GetInt(std::string_view name) const;
  std::optional<std::int64_t> GetLong(std::string_view name) const;
  std::optional<std::int64_t> GetNumber(std::string_view name) const;
  std::optional<float> GetFloat(std::string_view name) const;
  std::optional<double> GetDouble(std::string_view name) const;
  /// A text such as "2024-03-05T14:07Z", as seconds since 1970 UTC.
  std::optional<std::time_t> GetDate(std::string_view name) const;
  OptionalData GetData(std::string_view name) const;

  /// The stored list itself, if it was read from JSON.
  std::shared_ptr<NetworkList> GetObjectList(std::string_view name) const;
  // These build a new list and skip the elements of other kinds.
  std::optional<std::vector<NetworkData>> GetDataList(std::string_view name) const;
  std::optional<std::vector<std::string>> GetStringList(std::string_view name) const;
  std::optional<std::vector<int>> GetIntList(std::string_view name) const;
  std::optional<std::vector<std::int64_t>> GetLongList(std::string_view name) const;
  std::optional<std::vector<float>> GetFloatList(std::string_view name) const;
  std::optional<std::vector<double>> GetDoubleList(std::string_view name) const;
  std::optional<std::vector<bool>> GetBooleanList(std::string_view name) const;

  /// The document as compact JSON text.
  std::string JSON() const;
  const std::shared_ptr<NetworkMap>& BaseData() const override { return _data; }

  /// Turns a plain map into a document and leaves every other value as it is.
  static NetworkValue ToNetworkType(const NetworkValue& value);

 protected:
  /// Uses the map itself; none gives an empty document.
  explicit NetworkData(std::shared_ptr<NetworkMap> data);

 private:
  std::shared_ptr<NetworkMap> _data;
};

/// A document that may be absent. Reading through an absent one reads an empty document.
class OptionalData {
 public:
  OptionalData() = default;
  OptionalData(std::nullopt_t) {}
  OptionalData(const NetworkData& data) : _document(data), _present(true) {}

  explicit operator bool() const { return _present; }
  bool has_value() const { return _present; }
  NetworkData operator*() const { return _document; }
  const NetworkData* operator->() const { return &_document; }

 private:
  NetworkData _document;
  bool _present = false;
};

/// A document with chaining setters, for request bodies. Setting a key again replaces it in place.
class NetworkRequestData : public NetworkData {
 public:
  NetworkRequestData() = default;
  /// Reads JSON text; anything but an object gives an empty document.
  explicit NetworkRequestData(std::string_view jsonString);
  explicit NetworkRequestData(const NetworkData& wrapper) : NetworkData(wrapper) {}
  explicit NetworkRequestData(const NetworkMap& data) : NetworkData(data) {}

  NetworkRequestData& Add(std::string_view paramName, NetworkValue value);
  NetworkRequestData& AddString(std::string_view paramName, std::string_view value);
  NetworkRequestData& AddBoolean(std::string_view paramName, bool value);
  NetworkRequestData& AddNumber(std::string_view paramName, int value);
  NetworkRequestData& AddNumber(std::string_view paramName, std::int64_t value);
  NetworkRequestData& AddNumber(std::string_view paramName, float value);
  NetworkRequestData& AddNumber(std::string_view paramName, double value);
  NetworkRequestData& AddNumberList(std::string_view paramName, const std::vector<int>& child);
  NetworkRequestData& AddNumberList(std::string_view paramName, const std::vector<std::int64_t>& child);
  NetworkRequestData& AddNumberList(std::string_view paramName, const std::vector<float>& child);
  NetworkRequestData& AddNumberList(std::string_view paramName, const std::vector<double>& child);
  NetworkRequestData& AddStringList(std::string_view paramName, const std::vector<std::string>& child);
  /// Shares the child's map: later changes to the child show here.
  NetworkRequestData& AddObject(std::string_view paramName, const NetworkData& child);
  NetworkRequestData& AddObjectList(std::string_view paramName, const std::vector<NetworkData>& child);
  NetworkRequestData& AddObjectList(std::string_view paramName, const std::vector<NetworkRequestData>& child);
  /// Stores the value that the text spells, not the text.
  NetworkRequestData& AddJSONStringAsObject(std::string_view paramName, std::string_view jsonString);
  /// Writes seconds since 1970 as "2024-03-05T14:07Z".
  NetworkRequestData& AddDate(std::string_view paramName, std::time_t date);
};

}  // namespace Networking
