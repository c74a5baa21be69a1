#include <zlib.h>

#include <cstdint>
#include <cstring>

#include "runtime/library/LibraryFile.h"

namespace {

// The container, as LibraryFile writes it: a mark, the length of the contents, and their zlib stream.
constexpr std::string_view magic = "KZL1";
constexpr std::size_t headerBytes = magic.size() + sizeof(std::uint32_t);

}  // namespace

// The input is the contents of an asset library, before packing. Packing it here, with a sound length and checksum,
// as a file made to do harm would have them, lets the fuzzer reach past the checks of the container.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto length = static_cast<std::uint32_t>(size);
    uLongf packedLength = compressBound(size);
    kz::Bytes file = kz::Bytes(magic) + kz::Bytes(sizeof length + packedLength, '\0');
    std::memcpy(&file[magic.size()], &length, sizeof length);
    if (compress(reinterpret_cast<Bytef*>(&file[headerBytes]), &packedLength, data, size) != Z_OK) return 0;
    file.resize(headerBytes + packedLength);
    try {
        kz::LibraryFile::read(file, "fuzz.kzl");
    } catch (const std::runtime_error&) {
        // Refusing the library is the sound outcome of almost every input.
    }
    return 0;
}
