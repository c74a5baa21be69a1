#pragma once

#include <string>

namespace kz::StorePage {

// Opens an edition's page of this device's store in the browser, or tells the parent that it cannot.
void open(const std::string& editionId, const std::string& appStoreQuery = "");
// The running edition's page, inside the app where the device can show it there.
void openForRating();

}  // namespace kz::StorePage
