#pragma once

#include "platform/Files.h"
#include "platform/Http.h"

namespace kz {

// Stands in for the web API: parent accounts kept on this machine, behind the server's paths, fields and answers. What
// only a server can do, which is to send mail, fails as unavailable.
class WebApiService final : public Http {
public:
    explicit WebApiService(std::shared_ptr<Files> files) : files(std::move(files)) {}

    Transfer send(HttpRequest request, Listener listener) override;

private:
    [[nodiscard]] HttpResponse answer(const HttpRequest& request) const;

    std::shared_ptr<Files> files;
};

}  // namespace kz
