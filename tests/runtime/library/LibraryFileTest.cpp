/*
 * Writes a small library, spoils it at one of several levels, and checks that reading gives back
 * the same data or throws an error naming the file. sample builds a valid library and errorOf
 * turns the exception into text, where "" means that the file was accepted. The tests work
 * inwards: damage to the raw file, changes to its unpacked contents, and files that are well
 * formed but describe clips that cannot be built.
 */
#include "runtime/library/LibraryFile.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include "support/Mutations.h"

namespace kz {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Gives the child one default key, which the case with a NAN position later spoils.
Placement childOf(decltype(Placement::content) content, std::string name = "") {
    return {.name = std::move(name), .content = std::move(content), .keys = {{}}};
}

LibraryData sample() {
    LibraryData library;
    const auto file = std::make_shared<Bytes>("<svg/>");
    // The second drawing gets a copy in a buffer of its own, so the pointers can only be equal
    // after reading if equal files were merged.
    library.drawings = {{"big", {file, 640, 640}}, {"small", {std::make_shared<Bytes>(*file), 200, 200}}};
    library.sounds["moo"] = std::make_shared<Bytes>("\0mp3", 4);
    library.clips["cow"] = {.name = "cow", .frameCount = 3, .labels = {{"idle", 2}}};
    library.clips["cow"].children = {childOf(DrawingContent{"big", {1, 2, 3, 4}}), childOf(TextContent{"mú"})};
    library.clips["farm"] = {.name = "farm", .behaviour = "Button", .actions = {{1, FrameAction::Kind::event, "go"}}};
    // The order counts: the box comes before the clip it masks, and the tests reach both by index.
    // The clip starts at a label, which ties farm to the labels of cow.
    library.clips["farm"].children = {childOf(BoxContent{}, "window"), childOf(ClipContent{"cow", "idle"}, "cow")};
    library.clips["farm"].children[1].mask = "window";
    return library;
}

// Catches only std::runtime_error, so another kind of exception fails the test that called it.
std::string errorOf(BytesView file) {
    try {
        LibraryFile::read(file, "farm.kzl");
        return "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST(LibraryFile, ReadsBackWhatWasWrittenAndSharesEqualFiles) {
    const Bytes file = LibraryFile::write(sample());
    const LibraryData read = LibraryFile::read(file, "farm.kzl");
    // Writing again must give identical bytes, which compares whatever the format stores without
    // naming each field, and needs the output to be deterministic.
    EXPECT_EQ(LibraryFile::write(read), file);
    EXPECT_EQ(*read.sounds.at("moo"), Bytes("\0mp3", 4));
    EXPECT_EQ(read.drawings.at("big").file, read.drawings.at("small").file);
    EXPECT_EQ(std::get<ClipContent>(read.clips.at("farm").children[1].content).label, "idle");
}

TEST(LibraryFile, RefusesEveryTruncationAndEveryDamagedByte) {
    const Bytes file = LibraryFile::write(sample());
    for (std::size_t at = 0; at < file.size(); ++at) {
        Bytes damaged = file;
        // Inverting the bits changes the byte whatever its value was.
        damaged[at] = static_cast<char>(~damaged[at]);
        EXPECT_THAT(errorOf(damaged), HasSubstr("farm.kzl")) << "byte " << at;
        EXPECT_THAT(errorOf(file.substr(0, at)), HasSubstr("farm.kzl")) << "length " << at;
    }
    EXPECT_NE(errorOf(file + "x"), "");
}

// The checksum is right here, as it would be in a file made to do harm.
TEST(LibraryFile, SurvivesAnyByteOfItsContents) {
    constexpr std::size_t headerBytes = 8;
    const Bytes file = LibraryFile::write(sample());
    std::vector<Bytef> contents(4096);
    uLongf length = contents.size();
    // The packed data begins after the header. length goes in as the room available and comes out
    // as the size unpacked; contents too big for the buffer would fail here and not be cut.
    ASSERT_EQ(uncompress(contents.data(), &length, reinterpret_cast<const Bytef*>(&file[headerBytes]),
                         file.size() - headerBytes),
              Z_OK);

    const Bytes sound(contents.begin(), contents.begin() + static_cast<std::ptrdiff_t>(length));
    int refused = 0;
    // Packs the changed contents behind the original header. zlib computes a matching checksum, so
    // the change gets through to the parser.
    const auto tryReading = [&](const Bytes& changed) {
        std::vector<Bytef> packed(contents.size());
        uLongf packedLength = packed.size();
        compress(packed.data(), &packedLength, reinterpret_cast<const Bytef*>(changed.data()), changed.size());
        refused += !errorOf(file.substr(0, headerBytes) +
                            Bytes(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packedLength)))
                        .empty();
    };
    for (std::size_t at = 0; at < length; ++at) tryReading(Bytes(sound).replace(at, 1, "\xFF"));
    Mutations mutations;
    for (int round = 0; round < 2000; ++round) tryReading(mutations.ofBytes(sound));
    // Some changes leave a valid library, so not each one has to be refused. What matters is that
    // reading ends normally or with a runtime_error.
    EXPECT_GT(refused, 0);
}

TEST(LibraryFile, RefusesClipsThatCouldNotBeBuilt) {
    // Each of 30 clips places the next one twice, so clip 0 would unfold into 2^30 copies of cow,
    // over a billion, from a tiny file. There is no cycle, so only a limit on size can refuse it.
    const auto doubling = [](LibraryData& library) {
        for (int level = 0; level < 30; ++level) {
            const Placement next = childOf(ClipContent{level == 29 ? "cow" : std::to_string(level + 1)});
            library.clips[std::to_string(level)].children = {next, next};
        }
    };
    const std::pair<const char*, std::function<void(LibraryData&)>> cases[] = {
        {"contains itself", [](auto& l) { l.clips["cow"].children.push_back(childOf(ClipContent{"farm"})); }},
        {"too large", doubling},
        {"cow is used but missing", [](auto& l) { l.clips.erase("cow"); }},
        {"big is used but missing", [](auto& l) { l.drawings.erase("big"); }},
        {"label that is missing", [](auto& l) { l.clips["cow"].labels.clear(); }},
        {"mask", [](auto& l) { l.clips["farm"].children[0].mask = "cow"; }},
        {"out of range", [](auto& l) { l.clips["farm"].actions[0].targetFrame = 9; }},
        {"number", [](auto& l) { l.clips["cow"].children[0].keys[0].pose.x = NAN; }},
        {"no size", [](auto& l) { l.drawings["big"].width = 0; }},
    };
    // write takes the spoilt library as it is; the refusal has to come from read, with a message
    // that tells the cases apart.
    for (const auto& [message, spoil] : cases) {
        LibraryData library = sample();
        spoil(library);
        EXPECT_THAT(errorOf(LibraryFile::write(library)), AllOf(HasSubstr("farm.kzl"), HasSubstr(message)));
    }
}

}  // namespace
}  // namespace kz
