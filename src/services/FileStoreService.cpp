/*
 * Maps a request's address to a path inside the file store folder and answers with that file's
 * bytes, calling the listener before `send` returns.
 */
#include "services/FileStoreService.h"

#include "runtime/io/Url.h"

namespace kz {

Http::Transfer FileStoreService::send(HttpRequest request, Listener listener) {
    listener.done(answer(request));
    return nullptr;
}

std::optional<std::filesystem::path> FileStoreService::localFile(const std::string& url) const {
    // Cut before decoding, so that an encoded question mark stays part of the name.
    const std::string name = Url::decode(url.substr(0, url.find_first_of("?#")));
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    // Normalising leaves `..` only in front: `a/../b` becomes `b`, while `a/../../b` becomes
    // `../b` and is refused.
    const bool leadsOut = relative.is_absolute() || (!relative.empty() && *relative.begin() == "..");
    if (leadsOut || name.find('\0') != std::string::npos) return std::nullopt;
    return files->folder(Folder::fileStore) / relative;
}

HttpResponse FileStoreService::answer(const HttpRequest& request) const {
    if (request.method != "GET") return {.status = 405};
    const auto file = localFile(request.url);
    if (!file || !files->exists(*file)) return {.status = 404};
    try {
        return {.status = 200, .body = files->read(*file)};
    } catch (const std::system_error&) {
        return {.status = 500};
    }
}

}  // namespace kz
