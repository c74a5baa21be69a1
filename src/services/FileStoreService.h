#pragma once

#include "platform/Files.h"
#include "platform/Http.h"

namespace kz {

// Stands in for the file store: serves the packed content as a static web server would.
class FileStoreService final : public Http {
public:
    explicit FileStoreService(std::shared_ptr<Files> files) : files(std::move(files)) {}

    Transfer send(HttpRequest request, Listener listener) override;
    // None for an address that leads out of the store.
    [[nodiscard]] std::optional<std::filesystem::path> localFile(const std::string& url) const override;

private:
    [[nodiscard]] HttpResponse answer(const HttpRequest& request) const;

    std::shared_ptr<Files> files;
};

}  // namespace kz
