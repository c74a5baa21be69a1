/*
 * Puts a router in front of the network and gives it three in-process services that share the
 * platform's file access; only speech verification also takes the recogniser.
 */
#include "services/BuiltInServices.h"

#include "services/FileStoreService.h"
#include "services/ServiceRouter.h"
#include "services/SpeechVerificationService.h"
#include "services/WebApiService.h"

namespace kz {

std::shared_ptr<Http> withBuiltInServices(std::shared_ptr<Http> network, const Platform& platform) {
    auto router = std::make_shared<ServiceRouter>(std::move(network));
    // The router tries the prefixes in this order.
    router->route(BuiltIn::fileStore, std::make_shared<FileStoreService>(platform.files));
    router->route(BuiltIn::webApi, std::make_shared<WebApiService>(platform.files));
    router->route(BuiltIn::speechVerification,
                  std::make_shared<SpeechVerificationService>(platform.files, platform.recognizer));
    return router;
}

}  // namespace kz
