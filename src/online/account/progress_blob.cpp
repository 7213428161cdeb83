/*
 * Turns a progress record into JSON text and back, for int and for string values.
 */
#include "online/account/progress_blob.h"

#include "foundation/storage/stored_json.h"

namespace sf {

template <class Value>
std::optional<ProgressBlob<Value>> ParseBlob(std::string_view text) {
  ProgressBlob<Value> blob;
  if (text.empty()) return blob;
  // Text that does not parse, a root that is no object and a value of the wrong type all end in
  // the handler below. The caller gets nothing rather than half a record: as strings,
  // {"a":"x","b":1} gives no "a" either.
  try {
    const Json object = ParseJson(text).value();
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
      if constexpr (std::same_as<Value, int>) {
        blob[key] = JsonInt(value);
      } else {
        blob[key] = value.template get<std::string>();
      }
    }
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return blob;
}

template <class Value>
std::string BlobText(const ProgressBlob<Value>& blob) {
  return ToJsonText(Json(blob));
}

// The templates are defined in this file, so each value type needs its lines here; a new one would
// compile elsewhere but fail to link.
template std::optional<ProgressBlob<int>> ParseBlob<int>(std::string_view);
template std::optional<ProgressBlob<std::string>> ParseBlob<std::string>(std::string_view);
template std::string BlobText(const ProgressBlob<int>&);
template std::string BlobText(const ProgressBlob<std::string>&);

}  // namespace sf
