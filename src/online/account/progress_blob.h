#pragma once

#include <map>
#include <optional>
#include <string>

namespace sf {

/// A progress record: stored keys with their values, which reach the cloud save as one JSON object. `Value` is int or
/// std::string.
template <class Value>
using ProgressBlob = std::map<std::string, Value>;

/// Empty text is an empty record; anything else but an object of such values gives nothing.
template <class Value>
std::optional<ProgressBlob<Value>> ParseBlob(std::string_view text);

template <class Value>
std::string BlobText(const ProgressBlob<Value>& blob);

}  // namespace sf
