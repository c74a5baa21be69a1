/*
 * Keeps a table of factories by behaviour name as a service of the current runtime, and makes
 * clips from it.
 */
#include "runtime/library/ClipBehaviours.h"

#include <map>

#include "runtime/core/Runtime.h"
#include "runtime/library/ClipDefinition.h"

namespace kz {

struct ClipBehaviours::Table {
    std::map<std::string, Factory> factories;
};

void ClipBehaviours::add(const std::string& name, Factory factory) {
    // Adding a name again replaces its factory. Clips made earlier are not touched.
    Runtime::current().service<Table>().factories[name] = factory;
}

Ref<MovieClip> ClipBehaviours::create(const ClipSource& source) {
    const auto& factories = Runtime::current().service<Table>().factories;
    const auto found = factories.find(source.definition->behaviour);
    return found == factories.end() ? make<MovieClip>(source) : found->second(source);
}

}  // namespace kz
