/*
 * Loads layered sources and compiles clips from them on demand into the library. `read` must run
 * first, as it fills the definitions in which `compile` looks names up. Compiling a clip walks its
 * body: the ChildReader interprets the options, the Timeline places the frames, and a `use`, a
 * group or a `like` leads to another clip that is finished before the current one goes on. The
 * library thus doubles as the cache of finished clips.
 */
#include "pack/clips/ClipCompiler.h"

#include <algorithm>
#include <cmath>

#include "pack/clips/Keyframes.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

namespace kz::pack {
namespace {

bool isKey(const Statement& statement) {
    return statement.keyword() == "key";
}

// The name is taken from a copy, so the stored statement still has it when `compile` takes it
// again. The maps passed in hold one layer, so a name given twice in that layer throws, even
// across files, while hiding a name of an earlier layer is allowed.
void define(std::map<std::string, Statement>& definitions, const Statement& statement) {
    const std::string name = Statement(statement).takeWord("a name");
    const auto [first, isNew] = definitions.emplace(name, statement);
    if (!isNew) throw SourceError(statement.where(), "'" + name + "' is also defined at " + first->second.where());
}

}  // namespace

std::vector<Statement> ClipCompiler::read(const std::vector<std::vector<Path>>& layers, const Variables& variables) {
    // Templates of all layers are collected before anything is expanded, so a file can use one
    // that is defined in a later file. The sources live in a list because its elements stay where
    // they are as it grows.
    for (const auto& layer : layers) {
        for (const Path& file : layer) expander.addTemplates(sources.emplace_back(parseSource(readFile(file), file)));
    }
    std::vector<Statement> products;
    auto source = sources.begin();
    for (const auto& layer : layers) {
        Definitions newClips;
        Definitions newMotions;
        // `source` is not reset between layers: it walks through the parsed files in the order in
        // which the loop above added them.
        for (const auto end = std::next(source, std::ssize(layer)); source != end; ++source) {
            for (const Statement& statement : expander.expand(*source, variables)) {
                const std::string& keyword = statement.keyword();
                if (keyword == "clip" || keyword == "motion") {
                    define(keyword == "clip" ? newClips : newMotions, statement);
                } else if (keyword != "image" && keyword != "sound") {
                    throw SourceError(statement.where(), "'" + keyword + "' cannot stand at the top level");
                }
                // Comparing addresses picks out the last layer, even if another layer has equal
                // contents.
                if (&layer == &layers.back() && keyword != "motion") products.push_back(statement);
            }
        }
        // `merge` adds only names that are still missing, so the new layer's definitions win and
        // the older ones fill the gaps.
        newClips.merge(clips);
        newMotions.merge(motions);
        clips = std::move(newClips);
        motions = std::move(newMotions);
    }
    return products;
}

// The reference stays valid while more clips are added, because a map does not move its elements.
const ClipDefinition& ClipCompiler::compile(const std::string& name) {
    if (const auto done = library.clips.find(name); done != library.clips.end()) return done->second;
    const auto found = clips.find(name);
    if (found == clips.end()) throw std::runtime_error("unknown clip '" + name + "'");
    // Names are not removed from `underway`, but a finished clip has already returned from the
    // library above. If `a` uses `b` and `b` uses `a`, the second call for `a` ends here instead
    // of recursing forever.
    if (!underway.insert(name).second) throw std::runtime_error("the clip '" + name + "' contains itself");

    // Options are taken out of this copy, so the definition itself stays whole.
    Statement header = found->second;
    return blaming(header.where(), [&]() -> const ClipDefinition& {
        header.takeWord("a name");
        const auto like = header.take("like");
        if (!like) return build(name, header, expander.bodyOf(header));

        // Copies the finished clip, its frames and children included; only the name and, with
        // `as=`, the behaviour can differ.
        ClipDefinition copy = compile(*like);
        copy.name = name;
        copy.behaviour = header.take("as").value_or(copy.behaviour);
        header.finish();
        if (!header.line().body.empty()) throw std::runtime_error("a clip that is like another has no body");
        return library.clips[name] = std::move(copy);
    });
}

// The Timeline takes its options before the header is finished. A group passes its own statement
// as header, after `readCommon` has taken the options of the child.
const ClipDefinition& ClipCompiler::build(const std::string& name, Statement& header, std::vector<Statement> body) {
    Timeline timeline(name, header);
    header.finish();
    addAll(timeline, std::move(body), name);
    return library.clips[name] = timeline.finish();
}

// A label's body goes through this same method, between the two calls that tell the Timeline which
// children belong to the section. A label inside a label therefore gets here too, and
// `beginSection` rejects it.
void ClipCompiler::addAll(Timeline& timeline, std::vector<Statement> body, const std::string& clipName) {
    for (Statement& statement : body) {
        blaming(statement.where(), [&] {
            const std::string& keyword = statement.keyword();
            if (keyword == "label" || keyword == "frame") {
                timeline.beginSection(statement);
                addAll(timeline, expander.bodyOf(statement), clipName);
                timeline.endSection();
            } else if (keyword == "event" || keyword == "stop" || keyword == "jump") {
                timeline.addAction(statement);
            } else {
                timeline.addChild(readChild(statement, clipName), statement.where());
            }
        });
    }
}

Placement ClipCompiler::readChild(Statement& statement, const std::string& clipName) {
    const std::string& keyword = statement.keyword();
    if (isKey(statement)) throw std::runtime_error("a key belongs below the child that it moves");
    // The body serves two purposes: `readCommon` picks the keys out of it, and what is left after
    // erasing them is the children of a group.
    auto body = expander.bodyOf(statement);
    Placement child = reader.readCommon(statement, body);
    child.motion = takeMotion(statement);
    std::erase_if(body, isKey);

    if (keyword == "group") {
        // `exchange` leaves the body empty, so the check at the end lets groups pass and rejects
        // anything but keys below other children.
        child.content = readGroup(statement, std::exchange(body, {}), clipName, child);
    } else if (keyword == "use") {
        child.content = readUse(statement);
    } else if (keyword == "pic") {
        reader.readPicture(statement, child);
    } else if (keyword == "rect" || keyword == "ellipse" || keyword == "zone") {
        reader.readShape(statement, child);
    } else if (keyword == "text") {
        reader.readText(statement, child);
    } else {
        throw std::runtime_error("unknown statement '" + keyword + "'");
    }
    statement.finish();
    if (!body.empty()) throw SourceError(body.front().where(), "only keys go below '" + keyword + "'; use a group");
    return child;
}

// The clip is compiled right here because its labels are needed for the check. This is also how
// the clips that a clip uses get into the library.
ClipContent ClipCompiler::readUse(Statement& statement) {
    ClipContent content{statement.takeWord("a clip"), statement.take("label").value_or("")};
    const auto& labels = compile(content.clip).labels;
    if (!content.label.empty() && std::ranges::count(labels, content.label, &FrameLabel::name) == 0) {
        throw std::runtime_error("the clip '" + content.clip + "' has no label '" + content.label + "'");
    }
    return content;
}

// A group becomes a clip of its own. The counter keeps unnamed groups apart: the third group
// compiled, unnamed and inside `menu`, is called "menu/#3".
ClipContent ClipCompiler::readGroup(Statement& statement, std::vector<Statement> body, const std::string& clipName,
                                    Placement& child) {
    child.name = statement.takeUnquotedWord().value_or(child.name);
    const std::string name = clipName + "/" + child.name + "#" + std::to_string(++groupCount);
    return {build(name, statement, std::move(body)).name};
}

Motion ClipCompiler::takeMotion(Statement& statement) const {
    const double phase = statement.takeNumber("phase").value_or(0);
    const auto wanted = statement.take("motion");
    if (!wanted) return {};
    // In motion=swing:40 the part after the colon is the number of frames to stretch the motion
    // to.
    const auto parts = Text::split(*wanted, ":");
    const auto found = motions.find(parts[0]);
    if (found == motions.end()) throw std::runtime_error("unknown motion '" + parts[0] + "'");

    const auto frames = parts.size() > 1 ? std::optional(framesOf(parts[1])) : std::nullopt;
    Motion motion = readMotion(found->second, expander.bodyOf(found->second), frames, unit);
    // Only the fraction of the phase counts. With 41 frames, 0.25 and 1.25 both start at frame 11,
    // and -0.25 starts at frame 31.
    motion.startFrame = 1 + toInt((phase - std::floor(phase)) * (motion.frameCount - 1));
    return motion;
}

}  // namespace kz::pack
