/*
 * Writes the covers, word pictures and voices that a quiz file asks for. That file gives both the
 * themes with their words and the path patterns of the output, while the art and sound come from
 * compiled English libraries. Each library that is opened is also noted as a source, and the stamp
 * is recorded with these at the very end, so a run that throws records nothing.
 */
#include "record/QuizStore.h"

#include <pugixml.hpp>

#include "pack/build/Stamp.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runtime/core/Text.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/library/Library.h"
#include "runtime/library/LibraryFile.h"

namespace kz::record {
namespace {

using pack::Path;

// In pixels. A cover's clip has just that size; a word-book picture is scaled down from `wordBookSide`.
constexpr int coverSide = 600;
constexpr int pictureSide = 480;
constexpr double wordBookSide = 640;

Bytes pngOf(const Ref<DisplayObject>& art, int side, double scale) {
    BitmapData picture(side, side);
    picture.draw(art, Matrix::scaling(scale, scale));
    return picture.encodePng();
}

}  // namespace

void writeQuizStore(const Path& quizFile, const pack::Layout& content, const Path& store) {
    // Taken before any source is read, so a change made during the run is later than this time.
    const auto started = std::filesystem::file_time_type::clock::now();
    const pack::Stamp stamp(content.stamp("quiz"), pack::Stamp::stateOf({quizFile}));
    const Path copy = store / "videosquiz" / quizFile.filename();
    if (exists(copy) && stamp.isCurrent()) return;

    pugi::xml_document xml;
    if (!xml.load_file(quizFile.c_str())) throw std::runtime_error(quizFile.string() + " is not XML");
    // Fills in a pattern from the "url" element: "::type::/::theme::/::word::.png" with the theme
    // "food" and the key "ice_cream" becomes "HD/food/ice_cream.png" below `store`. A cover has no
    // key, so "::word::" would become empty.
    const auto placeOf = [&](const char* kind, const std::string& theme, const std::string& key = "") {
        std::string path = xml.document_element().child("url").attribute(kind).value();
        path = Text::replaceAll(Text::replaceAll(path, "::theme::", theme), "::word::", key);
        return store / Text::replaceAll(path, "::type::", "HD");
    };
    std::set<Path> sources;
    const auto open = [&](const std::string& type, const std::string& theme = "") {
        // Notes the library as a source and uses the path held in the set, whether it was new
        // there or not.
        const Path file = *sources.insert(content.library({Language::english, type, theme})).first;
        return std::make_shared<Library>(LibraryFile::read(pack::readFile(file), file.filename().string()));
    };

    // Declared before the libraries, so that it outlives them and the clips made from them.
    const HeadlessPlatform machine;
    const auto films = open("films");
    for (const pugi::xml_node theme : xml.document_element().child("themes").children("theme")) {
        const std::string id = theme.attribute("id").value();
        pack::writeFile(placeOf("cover", id), pngOf(films->createClip(id + "_cover"), coverSide, 1));
        // A theme without a quiz gets its cover only, and its word book is neither opened nor
        // noted as a source.
        if (!theme.child("quiz")) continue;
        const auto book = open("kivobook", id);
        for (const pugi::xml_node word : theme.child("quiz").children("word")) {
            // The word "ice cream" of the theme "food" is looked up as "food_big_ice_cream" and
            // "food_sound_ice_cream".
            const std::string key = Text::replaceAll(word.text().get(), " ", "_");
            // The scale is 480 / 640 = 0.75.
            const Bytes picture = pngOf(book->createImage(id + "_big_" + key), pictureSide, pictureSide / wordBookSide);
            pack::writeFile(placeOf("quiz", id, key), picture);
            pack::writeFile(placeOf("sound", id, key), *book->soundBytes(id + "_sound_" + key));
        }
    }
    // Comes after the files it names, so that on a first run its presence means that they were all
    // written.
    pack::writeFile(copy, pack::readFile(quizFile));
    stamp.record(sources, started);
}

}  // namespace kz::record
