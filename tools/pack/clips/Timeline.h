#pragma once

#include "pack/source/Statement.h"
#include "runtime/library/ClipDefinition.h"

namespace kz::pack {

// Lays a clip's labels end to end, and turns the frame numbers written inside them into those of the clip.
class Timeline {
public:
    // Takes `as=`, `frames=` and `end=`; with labels, the last two are their defaults.
    Timeline(std::string name, Statement& header);

    // What is added between these two belongs to that `label` or `frame`; all else spans the clip.
    void beginSection(Statement& header);
    void endSection();

    // A `lastFrame` of 0 keeps the child to the end of its section or clip.
    void addChild(Placement child, const std::string& where);
    // An `event`, `stop` or `jump`.
    void addAction(Statement& statement);

    [[nodiscard]] ClipDefinition finish();

private:
    struct Section {
        std::string where;
        std::optional<int> frames;
        std::optional<std::string> end;
        int start = 1;
        int lastFrameNamed = 1;
    };
    struct Action {
        std::string where;
        FrameAction action;
        std::string target;
    };

    Section& current() { return open ? *open : whole; }
    void addEnding(const Section& section, const std::string& end, int last);
    [[nodiscard]] int frameNamed(const std::string& target) const;

    ClipDefinition clip;
    Section whole;
    std::optional<Section> open;
    std::size_t firstChildOfSection = 0;
    int framesLaidOut = 0;
    std::vector<std::string> childPlaces;
    std::vector<Action> actions;
};

}  // namespace kz::pack
