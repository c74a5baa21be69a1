/*
 * Holds the pending notifications in a map keyed by id and mirrors it to a JSON file that is read
 * once, at construction. After that, each change to the map rewrites the whole file. A
 * std::system_error from storage is printed and goes no further, and the map then carries on in
 * memory alone.
 */
#include "platform/desktop/NotificationBook.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace kz {
namespace {

// Losing a reminder is no reason to interrupt a child.
void warn(const std::system_error& error) {
    std::fprintf(stderr, "Notifications are not kept: %s\n", error.what());
}

}  // namespace

NotificationBook::NotificationBook(std::shared_ptr<Files> storage)
    : files(std::move(storage)), file(files->folder(Folder::storage) / "notifications.json") {
    load();
}

void NotificationBook::schedule(const LocalNotification& notification) {
    // An id scheduled again replaces the earlier notification, so an id never has more than one.
    pending[notification.id] = notification;
    save();
}

void NotificationBook::cancel(int id) {
    if (pending.erase(id) > 0) save();
}

std::vector<LocalNotification> NotificationBook::takeDue(std::chrono::milliseconds unixTime) {
    std::vector<LocalNotification> due;
    for (const auto& [id, notification] : pending) {
        if (notification.fireTime <= unixTime) due.push_back(notification);
    }
    // cancel() erases from the map, which would upset the loop above if done there, hence the
    // copies in due. It also saves each time: three due notifications mean three writes.
    for (const LocalNotification& notification : due) cancel(notification.id);
    return due;
}

void NotificationBook::load() try {
    if (!files->exists(file)) return;
    // Text that is not JSON parses to a null document with an empty array, so the book starts
    // empty. Missing fields read as 0 or as empty text.
    for (const QJsonValue entry : QJsonDocument::fromJson(QByteArray::fromStdString(files->read(file))).array()) {
        const auto text = [&](const char* name) { return entry[name].toString().toStdString(); };
        const int id = entry["id"].toInt();
        pending[id] = {id,
                       std::chrono::milliseconds(entry["fireTime"].toInteger()),
                       text("channel"),
                       text("category"),
                       text("title"),
                       text("body")};
    }
} catch (const std::system_error& error) {
    warn(error);
}

void NotificationBook::save() const try {
    QJsonArray entries;
    for (const auto& [id, each] : pending) {
        entries.append(QJsonObject{{"id", id},
                                   {"fireTime", static_cast<qint64>(each.fireTime.count())},
                                   {"channel", each.channel.c_str()},
                                   {"category", each.category.c_str()},
                                   {"title", each.title.c_str()},
                                   {"body", each.body.c_str()}});
    }
    files->write(file, QJsonDocument(entries).toJson().toStdString(), Durability::eventual);
} catch (const std::system_error& error) {
    warn(error);
}

}  // namespace kz
