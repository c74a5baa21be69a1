#pragma once

#include <functional>

#include "pack/source/Statement.h"

namespace kz::pack {

// Works out `for`, `if`, `else`, `let`, `apply` and `slot`, one level of a source at a time, so that the body of a
// shared clip is only looked at by the libraries that use it.
class Expander {
public:
    // The items of a list such as "@words"; it throws for an unknown one.
    using Lists = std::function<std::vector<std::string>(const std::string& name)>;

    explicit Expander(Lists lists) : lists(std::move(lists)) {}

    // Makes the templates in these lines known, over any of the same name. The lines must outlive the expander.
    void addTemplates(const std::vector<SourceLine>& lines);

    [[nodiscard]] std::vector<Statement> expand(const std::vector<SourceLine>& lines, const Variables& variables) const;
    [[nodiscard]] std::vector<Statement> bodyOf(const Statement& statement) const;

private:
    using Statements = std::vector<Statement>;

    // Returns the scope that the lines leave behind, with what their 'let' lines set.
    std::shared_ptr<const Scope> expandInto(Statements& out, const std::vector<SourceLine>& lines,
                                            std::shared_ptr<const Scope> scope) const;
    void repeat(Statements& out, const Statement& loop) const;
    void apply(Statements& out, const Statement& call) const;
    [[nodiscard]] std::vector<std::string> itemsOf(const std::string& word) const;
    [[nodiscard]] bool holds(const Statement& condition) const;

    Lists lists;
    std::map<std::string, const SourceLine*> templates;
};

}  // namespace kz::pack
