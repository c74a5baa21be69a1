#pragma once

#include <string>
#include <string_view>

namespace kz {

// The contents of a file or a message. A string, so that text and binary data share one type and its searching.
using Bytes = std::string;
using BytesView = std::string_view;

}  // namespace kz
