#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <system_error>

#include "runtime/core/Owner.h"

namespace kz {

class ObjectStore;

// Keeps the device record in the local store, and a copy of it in the remote database where one is configured.
class DBManager : public Owner {
public:
    static DBManager& getInstance();
    ~DBManager() override;

    // Loads or creates the record and starts analytics. The remote database connects in the background.
    void initDBs();
    // Returns once the whole record is on disk. A failure is reported here, not thrown.
    void flushToLocalDB();
    void flushToMongo();
    // Does nothing until the remote database has let the app in.
    void storeUncaughtError(const std::string& stackTrace);
    // False while a store file is there that could not be read: nothing of the family's is then written in this run.
    [[nodiscard]] bool canReadFamilyData() const;

private:
    DBManager();

    void loadExtraData();
    void loadRecord();
    void saveBeforeLeaving();
    void reportFailedSave(const std::system_error& error);
    // What the family must hear of what was found in the store.
    void reportOpening();
    // In the window, as soon as the interface texts are there. The message's {folder} is `place`, by default the
    // storage folder.
    void tellFamily(const std::string& titleId, const std::string& messageId, const std::filesystem::path& place = {});
    void connectToMongo();
    void onAuthenticated();
    void upsert(const std::string& collection, std::string update);

    std::unique_ptr<ObjectStore> store;
    // Flags kept beside the record, with those of other versions of the app.
    std::unique_ptr<nlohmann::json> extraData;
    // The text of an older save, whose room holds the next one.
    std::string spareRecord;
    bool hasFailedToSave = false;
    // Once for each spell of failed saves, which a save that succeeds ends.
    bool toldOfFailedSave = false;
    bool authenticated = false;
};

}  // namespace kz
