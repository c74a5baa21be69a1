/*
 * Renders chosen clips and pictures of a library to one PNG contact sheet. Patterns are first
 * resolved to subjects, which also tells the builder what to include; then the library is finished
 * and a runtime started. Each subject is turned into recorded cells, either stills of telling
 * frames or a series of moments from a running animation. The clips share one stage, so they are
 * put on it and taken off one after another.
 */
#include "pack/preview/Preview.h"

#include <fnmatch.h>
#include <algorithm>

#include <ostream>

#include "pack/build/LibraryBuilder.h"
#include "platform/backends/qt/QtGraphics.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"

namespace kz::pack {
namespace {

using Cells = std::vector<ContactSheet::Cell>;

// The size handed to the builder for a picture that is named directly and isn't among the
// library's own.
constexpr double loosePictureSide = 320;
constexpr int shortestAnimation = 60;
// In design units: what the widest screen shows of a game's decor, and where a 4:3 screen cuts it.
constexpr Rect decorView{-151, 0, 1664.5, 768};
constexpr std::array decorCuts{170.0, 1193.0};

struct Subject {
    std::string name;
    bool isImage = false;
    // Set for an animation; empty plays from the first frame.
    std::optional<std::string> playing;
};

// Tries each item as a pattern for clips, then as an exact clip name, then as a pattern for
// images, and at last as a picture to load. `before` tells whether the item has found anything
// yet.
std::vector<Subject> addSubjects(LibraryBuilder& builder, const std::vector<std::string>& items) {
    std::vector<Subject> subjects;
    std::optional<std::vector<std::string>> images;
    for (const std::string& item : items.empty() ? std::vector<std::string>{"*"} : items) {
        // "hero:run" asks for the clip hero, played from the label run; without a colon `playing`
        // stays unset and stills are made.
        const auto parts = Text::split(item, ":");
        const auto matches = [&](const std::string& name) { return fnmatch(parts[0].c_str(), name.c_str(), 0) == 0; };
        const auto playing = parts.size() > 1 ? std::optional(parts[1]) : std::nullopt;
        const std::size_t before = subjects.size();
        for (const std::string& name : builder.clipNames()) {
            if (matches(name)) subjects.push_back({name, false, playing});
        }
        // Reaches a clip that the builder has but doesn't list in clipNames.
        if (subjects.size() == before && builder.hasClip(parts[0])) subjects.push_back({parts[0], false, playing});
        // A plain name is settled once a clip has it, while an item with a star goes on to gather
        // images as well.
        if (subjects.size() > before && !Text::contains(item, "*")) continue;

        // Adds the images at the first item that needs them, and at most once.
        if (!images) images = builder.addImages();
        for (const std::string& name : *images) {
            // Only the default list leaves out the "_small_" images; a pattern that was asked for
            // shows them.
            if (matches(name) && !(items.empty() && Text::contains(name, "_small_"))) subjects.push_back({name, true});
        }
        if (subjects.size() > before || items.empty()) continue;
        builder.addImage(item, item, loosePictureSide);
        subjects.push_back({item, true});
    }
    for (const Subject& subject : subjects) {
        if (!subject.isImage) builder.addClip(subject.name);
    }
    return subjects;
}

// Records the object as it stands, so callers move the clip to its frame first.
ContactSheet::Cell snapshot(const DisplayObject& object, std::string caption) {
    ContactSheet::Cell cell{.caption = std::move(caption), .view = object.localBounds()};
    object.render(cell.scene, {});
    return cell;
}

// Shows frame 1 and each labelled frame. A clip without labels shows instead, beside frame 1, the
// frames where some child is present for that frame alone. The map keeps them in order and free of
// repeats.
Cells stills(MovieClip& clip, const ClipDefinition& definition) {
    std::map<int, std::string> frames{{1, ""}};
    for (const Placement& child : definition.children) {
        // Merely naming the key adds the frame, with an empty label.
        if (definition.labels.empty() && child.firstFrame == child.lastFrame) frames[child.firstFrame];
    }
    for (const FrameLabel& label : definition.labels) frames[label.frame] = label.name;

    Cells cells;
    for (const auto& [frame, label] : frames) {
        clip.gotoAndStop(frame);
        // The caption gets a suffix if there are several frames or a label: "hero:run", or
        // "hero:3" without one.
        cells.push_back(snapshot(
            clip,
            definition.name +
                (frames.size() == 1 && label.empty() ? "" : ":" + (label.empty() ? std::to_string(frame) : label))));
    }
    return cells;
}

// Spreads the snapshots evenly from the first frame to the last. From a label at frame 10 with the
// next at 30, the length is 20, and 5 snapshots are taken after 0, 4, 9, 14 and 19 steps.
Cells film(MovieClip& clip, const ClipDefinition& definition, const std::string& label, int snapshots) {
    if (!label.empty()) clip.gotoAndPlay(label);
    const int first = clip.currentFrame();
    // Takes the first later label in list order. With no label asked for, the film runs to the end
    // of the clip whatever labels it has.
    const auto next = std::ranges::find_if(definition.labels, [&](const FrameLabel& one) { return one.frame > first; });
    const int own =
        (next == definition.labels.end() || label.empty() ? definition.frameCount + 1 : next->frame) - first;
    // A single frame can still hold clips and motions that play.
    const int length = own > 1 ? own : shortestAnimation;

    Cells cells;
    for (int shot = 0, played = 0; shot < snapshots; ++shot) {
        // `played` carries over between shots, so the clip only moves forward. A single snapshot
        // is taken at once, the divisor being held at 1.
        for (; played < shot * (length - 1) / std::max(1, snapshots - 1); ++played) MovieClip::advanceAll(stage());
        cells.push_back(snapshot(clip, (label.empty() ? definition.name : label) + " " + std::to_string(played + 1)));
    }
    return cells;
}

Cells cellsOf(const Library& library, const Subject& subject, const PreviewRequest& request) {
    if (subject.isImage) return {snapshot(*library.createImage(subject.name), subject.name)};

    const ClipDefinition& definition = library.data().clips.at(subject.name);
    const auto clip = library.createClip(subject.name);
    // film() advances what is on the stage, so the clip must be there before it plays, and is
    // removed before the next subject.
    stage().addChild(clip);
    Cells cells =
        subject.playing ? film(*clip, definition, *subject.playing, request.snapshots) : stills(*clip, definition);
    clip->removeFromParent();

    const double unit = request.library.unit();
    const bool isDecor = subject.name.ends_with("_decor");
    Rect view = cells.front().view;
    // All cells of a subject share one view, so that its frames appear at the same scale and
    // movement between them shows.
    for (const auto& cell : cells) view = view.united(cell.view);
    for (auto& cell : cells) {
        cell.marksOrigin = true;
        // Decor gets a fixed view, scaled from design units; other clips get their common bounds
        // with 2 units of room around.
        cell.view = isDecor ? Matrix::scaling(unit, unit).mapBox(decorView) : view.grown(2 * unit);
        if (isDecor) cell.guides = {decorCuts[0] * unit, decorCuts[1] * unit};
    }
    return cells;
}

}  // namespace

Bytes preview(const Workshop& workshop, const PreviewRequest& request, std::ostream& log) {
    const InterfaceTexts texts(workshop.content / "texts", std::string(editionName(request.library.language)));
    LibraryBuilder builder(workshop, texts, request.library);
    // Must come before finish(), as it adds the clips and images that the library will hold.
    const auto subjects = addSubjects(builder, request.items);
    const auto library = std::make_shared<Library>(builder.finish());

    // Comes before the uses of platform() and stage(), and lives until the sheet with its text
    // captions is drawn.
    Runtime runtime({.graphics = std::make_shared<QtGraphics>(workshop.content / "fonts")});
    for (const FontFile& font : workshop.fonts) platform().graphics->addFont(readFile(font.source));
    Cells cells;
    for (const Subject& subject : subjects)
        std::ranges::move(cellsOf(*library, subject, request), std::back_inserter(cells));

    Bytes png = ContactSheet::draw(cells, request.sheet).encodePng();
    // Draw has shuffled `cells` into the order shown, so this list is the key to the numbers on a
    // blind sheet.
    for (std::size_t index = 0; request.sheet.blind && index < cells.size(); ++index) {
        log << index + 1 << ' ' << cells[index].caption << '\n';
    }
    return png;
}

}  // namespace kz::pack
