/*
 * Checks that a store kept as a JSON file loses no completed save, whatever happens to its files
 * or its process. A save leaves the new state in store.json and the one before it in
 * store.previous.json, and opening falls back to the older one if the newer cannot be used. The
 * tests bring about damage, unreadable files, failed writes, a second instance and killed
 * processes, then open the store again and look at a single number, "count".
 */
#include "runtime/io/ObjectStore.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include <thread>

#include "runtime/core/Random.h"
#include "support/FaultyFiles.h"
#include "support/HelperProgram.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

namespace fs = std::filesystem;

class ObjectStoreTest : public RuntimeTest {
protected:
    static ObjectStore open() {
        // The function decides whether parsed entries are a real store. Without it, well-formed
        // JSON of some other kind would pass for a good file.
        return {"store", [](const nlohmann::json& entries) { return entries.contains("count"); }};
    }
    static void save(ObjectStore& store, int count) {
        store.set("count", std::to_string(count));
        store.flush();
    }
    // The store is gone when this returns, so the next one opened is again the only instance and
    // may save.
    static void save(int count) {
        ObjectStore store = open();
        save(store, count);
    }
    const File current = File::storage("store.json");
};

TEST_F(ObjectStoreTest, IsPrivateAndKeepsEntriesItDoesNotKnow) {
    // Entries that the program does not know must come through a save unchanged, or running an
    // older version once would lose them.
    current.write(R"({"count": 1, "fromANewerVersion": [1, 2]})");
    save(2);
    EXPECT_EQ(nlohmann::json::parse(current.read()), R"({"count": 2, "fromANewerVersion": [1, 2]})"_json);
    EXPECT_EQ(fs::status(current.path()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(current.path().parent_path()).permissions(), fs::perms::owner_all);
}

TEST_F(ObjectStoreTest, SetsDamagedFilesAsideAndUsesTheGoodCopy) {
    // In turn: empty, cut short, filled with zeros, not an object, and good JSON that fails the
    // check for "count".
    const std::vector<Bytes> damages{"", R"({"count": 2)", Bytes(64, '\0'), "[]", R"({"something": "else"})"};
    for (const Bytes& damage : damages) {
        save(1);
        save(2);
        // The two saves left 2 here and 1 in the previous file. Only the newer one is damaged, so
        // opening has to give 1.
        current.write(damage);
        ObjectStore store = open();
        EXPECT_EQ(store.take("count"), 1) << damage;
        EXPECT_THAT(store.problems(), testing::ElementsAre(testing::HasSubstr("store.json")));
        EXPECT_EQ(store.setAside().size(), 1U);
    }
    save(3);
    // Each damaged file keeps a number of its own, from 1 up, with its exact bytes, and neither
    // later damage nor a later save replaces it.
    for (std::size_t number = 1; number <= damages.size(); ++number) {
        EXPECT_EQ(File::storage("store.damaged-" + std::to_string(number) + ".json").read(), damages[number - 1]);
    }
}

// A file that cannot be read may still be good, unlike a damaged one. It must stay in place, and
// saving has to fail, as it would replace data that nobody has seen.
TEST_F(ObjectStoreTest, AFileThatCannotBeReadIsNeitherSetAsideNorSavedOver) {
    const File previous = File::storage("store.previous.json");
    const auto files = std::make_shared<FaultyFiles>(platform().files);
    platform().files = files;
    const struct {
        std::set<fs::path> unreadable;
        // With only the current file unreadable, the previous one gives 1. With both unreadable
        // there is nothing to give, so the entry is null.
        nlohmann::json found;
    } cases[] = {{{current.path()}, 1}, {{current.path(), previous.path()}, nullptr}};
    for (const auto& [unreadable, found] : cases) {
        SCOPED_TRACE(found.dump());
        save(1);
        save(2);
        files->unreadable = unreadable;
        ObjectStore store = open();
        EXPECT_EQ(store.take("count"), found);
        EXPECT_EQ(store.unreadable().size(), unreadable.size());
        EXPECT_THAT(store.setAside(), testing::IsEmpty());
        EXPECT_THROW(save(store, 3), std::system_error);

        // Once the files can be read again, both still hold what was saved before the trouble: 2
        // and 1.
        files->unreadable.clear();
        EXPECT_EQ(open().take("count"), 2);
        EXPECT_EQ(nlohmann::json::parse(previous.read())["count"], 1);
    }
    EXPECT_FALSE(File::storage("store.damaged-1.json").exists());
}

TEST_F(ObjectStoreTest, AFailedSaveKeepsTheLastOneAndCanBeRepeated) {
    save(1);
    // A directory in the place of the file that a save writes first makes the save fail before it
    // touches the current one.
    const fs::path obstacle = current.path().string() + ".part";
    fs::create_directory(obstacle);
    ObjectStore store = open();
    EXPECT_THROW(save(store, 2), std::system_error);
    // Failing twice shows that the first failure did not make the store take the change as saved.
    EXPECT_THROW(save(store, 2), std::system_error);
    EXPECT_EQ(open().take("count"), 1);

    fs::remove(obstacle);
    save(store, 2);
    EXPECT_EQ(open().take("count"), 2);
}

TEST_F(ObjectStoreTest, ASecondInstanceNeverOverwritesTheFirst) {
    std::optional<ObjectStore> first = open();
    save(*first, 1);
    ObjectStore second = open();
    EXPECT_EQ(second.take("count"), 1);
    save(*first, 2);
    EXPECT_THROW(save(second, 100), std::system_error);
    first.reset();
    // The first instance is gone, but the second still holds the 1 it read before the first saved
    // 2. Letting it save now would overwrite newer data with older.
    EXPECT_THROW(save(second, 100), std::system_error);
    EXPECT_EQ(open().take("count"), 2);
}

// A count that processes share through a file that each of them maps.
class SharedCount {
public:
    explicit SharedCount(const fs::path& path) {
        const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        // Gives a new file room for one int, filled with zeros, so the count starts at 0. A file
        // that already has this size keeps its value. The mapping remains valid after the
        // descriptor is closed.
        if (file < 0 || ::ftruncate(file, sizeof(int)) != 0) throw std::runtime_error("No count");
        place = ::mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        ::close(file);
        if (place == MAP_FAILED) throw std::runtime_error("No count");
    }
    ~SharedCount() { ::munmap(place, sizeof(int)); }
    SharedCount(const SharedCount&) = delete;
    SharedCount& operator=(const SharedCount&) = delete;

    // Refers straight to the mapped memory, so it must not be used after this object is gone.
    [[nodiscard]] std::atomic_ref<int> value() const { return std::atomic_ref(*static_cast<int*>(place)); }

private:
    void* place;
};

// Each saver is a small program of its own, which saves the same store in the same folder.
TEST_F(ObjectStoreTest, BeingKilledWhileSavingLosesNoCompletedSave) {
    const fs::path countFile = machine.dataHome() / "completed";
    const SharedCount count(countFile);
    const std::atomic_ref completed = count.value();
    const std::vector<std::string> saver{"kivozam-saver", machine.dataHome().string(), countFile.string()};
    // Each waits ready for its go while the one before it saves.
    auto next = std::make_unique<HelperProgram>(saver);
    for (int round = 0; round < 200; ++round) {
        const auto running = std::exchange(next, std::make_unique<HelperProgram>(saver));
        // Read before the go is given, or a quick first save could be missed and the loop below
        // would wait for another.
        const int before = completed;
        running->write("g");
        while (completed == before) {
            ASSERT_FALSE(running->hasEnded()) << "the saver died by itself";
            std::this_thread::sleep_for(100us);
        }
        // By now at least one save of this round is complete. A random wait of up to 3ms makes the
        // kills fall at different moments of the saves that follow.
        std::this_thread::sleep_for(Random::fraction() * 3ms);
        running->kill();

        ObjectStore store = open();
        ASSERT_THAT(store.problems(), testing::IsEmpty());
        // At least, and not equal: a saver killed between finishing a save and counting it leaves
        // the file ahead of the count. A smaller number would mean that a completed save was lost.
        ASSERT_GE(store.take("count").get<int>(), completed.load());
    }
}

}  // namespace
}  // namespace kz
