#pragma once

#include <list>

#include "pack/clips/ChildReader.h"
#include "pack/clips/Timeline.h"
#include "pack/source/Expander.h"

namespace kz::pack {

// Compiles the .clips sources of one library.
class ClipCompiler {
public:
    ClipCompiler(LibraryData& library, ChildReader& reader, Expander::Lists lists, double unit)
        : library(library), reader(reader), expander(std::move(lists)), unit(unit) {}

    // `layers` go from the most widely shared files to the library's own; a name in a later layer hides the same
    // name in an earlier one. Returns the `clip`, `image` and `sound` statements of the last layer.
    std::vector<Statement> read(const std::vector<std::vector<Path>>& layers, const Variables& variables);

    [[nodiscard]] bool knows(const std::string& name) const { return clips.contains(name); }
    // Adds a clip to the library, with all that it uses.
    const ClipDefinition& compile(const std::string& name);

private:
    using Definitions = std::map<std::string, Statement>;

    const ClipDefinition& build(const std::string& name, Statement& header, std::vector<Statement> body);
    void addAll(Timeline& timeline, std::vector<Statement> body, const std::string& clipName);
    Placement readChild(Statement& statement, const std::string& clipName);
    ClipContent readUse(Statement& statement);
    ClipContent readGroup(Statement& statement, std::vector<Statement> body, const std::string& clipName,
                          Placement& child);
    [[nodiscard]] Motion takeMotion(Statement& statement) const;

    LibraryData& library;
    ChildReader& reader;
    Expander expander;
    double unit;
    // Statements point into these.
    std::list<std::vector<SourceLine>> sources;
    Definitions clips;
    Definitions motions;
    std::set<std::string> underway;
    int groupCount = 0;
};

}  // namespace kz::pack
