/*
 * Checks the loading of a named batch of files, from adding items to using their content. Each
 * test writes its files to storage, adds their URLs to the loader and calls load(), which returns
 * the text of the completed or failed signals. The loader is found by its name, so every lookup of
 * "farm" gives the same batch.
 */
#include "runtime/io/BulkLoader.h"

#include <gmock/gmock.h>

#include "app/sound/CustomSoundLoadingItem.h"
#include "runtime/io/File.h"
#include "runtime/sound/SoundLibrary.h"
#include "support/RuntimeTest.h"
#include "support/SampleMedia.h"

namespace kz {
namespace {

class BulkLoaderTest : public RuntimeTest {
protected:
    BulkLoaderTest() {
        // Comes before any file is added, since the tests expect sounds to load as this type of
        // item.
        CustomSoundLoadingItem::registerType();
        loader.completed.add(this, [this] { events += "completed"; });
        loader.failed.add(this, [this](const std::string& reason) { events += reason; });
    }

    static std::string stored(const std::string& name, const Bytes& content) {
        File::storage(name).write(content);
        return File::storage(name).url();
    }

    std::string load() {
        loader.start();
        // The outcome may not be announced from within start(), so that a caller can still add its
        // listeners after it.
        EXPECT_EQ(events, "");
        runFor(1s);
        // Empties the log for the next load, which checks that it starts empty.
        return std::exchange(events, "");
    }

    BulkLoader& loader = BulkLoader::named("farm");
    std::string events;
};

TEST_F(BulkLoaderTest, LoadsABatchOnceAndKeepsItsItems) {
    const Bytes moo = encodeMedia("-f lavfi -i sine=duration=0.3", "mp3");
    loader.add(stored("moo.mp3", moo), "moo");
    for (int width = 1; width <= 9; ++width) {
        const std::string id = std::to_string(width);
        // These names have no extension to tell the type by, so it is given. Each picture has its
        // own width, which would show if items were mixed up.
        loader.add(stored(id, BitmapData(width, 2).encodePng()), id, "image");
    }
    EXPECT_EQ(load(), "completed");
    EXPECT_TRUE(BulkLoader::named("farm").isFinished());
    EXPECT_EQ(loader.get<ImageLoadingItem>("9").picture.width(), 9);
    EXPECT_EQ(*loader.get("moo").content, moo);
    soundLibrary().add("moo", loader.get<CustomSoundLoadingItem>("moo").sound);
    EXPECT_TRUE(soundLibrary().play("moo"));

    // An id that is already loaded keeps its item, and the new URL, where there is no file, is not
    // read. The batch then completes again with nothing left to load.
    EXPECT_TRUE(loader.add("file:///elsewhere.mp3", "moo").isLoaded());
    EXPECT_EQ(load(), "completed");
}

TEST_F(BulkLoaderTest, ABadFileFailsTheBatchAndCanBeAddedAgain) {
    // A picture that is none, a sound that is none and a file that does not exist all end in one
    // failure and no completion. Unlike a loaded item, a failed one gives way to the next add
    // under its id.
    for (const std::string& url : {stored("cow.png", "text"), stored("cow.mp3", "text"), File::storage("none").url()}) {
        loader.add(url, "cow");
        EXPECT_THAT(load(),
                    testing::AllOf(testing::StartsWith("Cannot load cow"), Not(testing::HasSubstr("completed"))));
        EXPECT_FALSE(loader.isFinished());
    }
    loader.add(stored("cow.png", BitmapData(3, 3).encodePng()), "cow");
    EXPECT_EQ(load(), "completed");
}

}  // namespace
}  // namespace kz
