#pragma once

#include <memory>

#include "platform/Mailbox.h"
#include "platform/Recognizer.h"

namespace kz {

// The on-device recogniser. It works on a thread of its own and answers through the mailbox.
std::shared_ptr<Recognizer> makeSphinxRecognizer(std::shared_ptr<Mailbox> mailbox);

}  // namespace kz
