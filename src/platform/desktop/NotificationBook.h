#pragma once

#include <map>
#include <vector>

#include "platform/Device.h"
#include "platform/Files.h"

namespace kz {

// The local notifications that have not been shown yet, kept in the storage folder.
class NotificationBook {
public:
    explicit NotificationBook(std::shared_ptr<Files> storage);

    void schedule(const LocalNotification& notification);
    void cancel(int id);
    // Returns and forgets those whose time has come.
    std::vector<LocalNotification> takeDue(std::chrono::milliseconds unixTime);

private:
    void load();
    void save() const;

    std::shared_ptr<Files> files;
    Files::Path file;
    std::map<int, LocalNotification> pending;
};

}  // namespace kz
