#pragma once

#include "platform/Bytes.h"

// Digests and the text forms of bytes.
namespace kz::Hashes {

// 64 lower-case hexadecimal digits.
std::string sha256(BytesView data);

// Two lower-case digits a byte.
std::string hex(BytesView data);
// Empty for a text that is not pairs of hexadecimal digits.
Bytes fromHex(std::string_view digits);
std::string base64(BytesView data);

}  // namespace kz::Hashes
