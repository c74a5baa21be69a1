#pragma once

#include <memory>

#include "platform/Mailbox.h"
#include "platform/RemoteDatabase.h"

namespace kz {

// The remote database through libmongoc, on a thread that starts with the first call. When it is destroyed it gives the
// writes still waiting a moment to go out.
std::shared_ptr<RemoteDatabase> makeMongoDatabase(std::shared_ptr<Mailbox> mailbox);

}  // namespace kz
