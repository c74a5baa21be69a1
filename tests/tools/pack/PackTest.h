#pragma once

#include <gmock/gmock.h>

#include "pack/build/LibraryBuilder.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/library/Library.h"
#include "runtime/library/LibraryFile.h"
#include "support/Folders.h"
#include "support/RuntimeTest.h"

namespace kz::pack {

// A small content folder of the test's own, with the real sounds and stock motions.
class PackTest : public RuntimeTest {
protected:
    PackTest() {
        write("common/motions.clips", readFile(sourceFolder() / "content/common/motions.clips"));
        std::filesystem::create_directory_symlink(sourceFolder() / "content/sounds", content / "sounds");
    }

    void write(const std::string& name, BytesView text) const { writeFile(content / name, text); }

    // Compiles these lines as the listening game of "fruits", and reads the library back as the app would.
    // NOLINTNEXTLINE(modernize-use-nodiscard): errorOf calls it for its throw alone
    std::shared_ptr<Library> compile(BytesView clips) const {
        write("themes/fruits/comp.clips", clips);
        const Workshop workshop(content, sourceFolder() / "node_modules", machine.dataHome() / "cache");
        const InterfaceTexts texts(content / "texts", "spanish");
        LibraryBuilder builder(workshop, texts, {Language::spanish, "comp", "fruits"});
        for (const std::string& clip : builder.clipNames()) builder.addClip(clip);
        builder.addImages();
        EXPECT_FALSE(builder.sounds().empty());
        return std::make_shared<Library>(LibraryFile::read(LibraryFile::write(builder.finish()), "test"));
    }

    [[nodiscard]] std::string errorOf(BytesView clips) const {
        try {
            compile(clips);
            return "no error";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    Path content = machine.dataHome() / "content";
};

}  // namespace kz::pack
