/*
 * Runs the control lines of a source and puts out the other lines, in order, as statements.
 * `expandInto` is the centre: it makes a `Statement` of each line with the scope of that moment,
 * and passes loops and templates to helpers that call it again for their bodies. Statements share
 * the scopes they were made with, so a change goes into a copy and never into a scope in use.
 * `addTemplates` has to run before an `apply` of its templates is expanded.
 */
#include "pack/source/Expander.h"

#include <algorithm>

#include "pack/source/Arithmetic.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

namespace kz::pack {
namespace {

constexpr std::size_t deepestApply = 24;
constexpr std::size_t mostStatements = 20'000;

bool isTemplate(const SourceLine& line) {
    return line.text.starts_with("template ");
}

std::shared_ptr<const Scope> withLets(const Statement& let) {
    auto scope = std::make_shared<Scope>(*let.scope());
    // The values were worked out before the first assignment, so in `let a=1 b=$a` b gets the `a`
    // from before this line.
    for (const std::string& word : let.arguments()) {
        const auto option = optionOf(word);
        if (!option) throw std::runtime_error("write 'let NAME=VALUE'");
        scope->variables[option->first] = option->second;
    }
    return scope;
}

}  // namespace

void Expander::addTemplates(const std::vector<SourceLine>& lines) {
    for (const SourceLine& line : lines) {
        // Templates are collected at every depth before conditions are worked out, so one below an
        // `if` is known whichever way that goes.
        if (isTemplate(line)) templates[blaming(line.place.text(), [&] { return splitWords(line.text); })[1]] = &line;
        addTemplates(line.body);
    }
}

std::vector<Statement> Expander::expand(const std::vector<SourceLine>& lines, const Variables& variables) const {
    Statements out;
    expandInto(out, lines, std::make_shared<Scope>(Scope{variables}));
    return out;
}

std::vector<Statement> Expander::bodyOf(const Statement& statement) const {
    Statements out;
    expandInto(out, statement.line().body, statement.scope());
    return out;
}

std::shared_ptr<const Scope> Expander::expandInto(Statements& out, const std::vector<SourceLine>& lines,
                                                  std::shared_ptr<const Scope> scope) const {
    std::optional<bool> lastCondition;
    for (const SourceLine& line : lines) {
        if (isTemplate(line)) continue;
        // Only this line is worked out here, not its body, so an unknown variable in a branch not
        // taken raises no error.
        const Statement statement(line, scope);
        const std::string& keyword = statement.keyword();
        // Every line but a template's clears this, so an `else` must come directly after its `if`,
        // and a second `else` is refused.
        const auto condition = std::exchange(lastCondition, std::nullopt);
        blaming(statement.where(), [&] {
            if (keyword == "for") {
                // A `let` in the body of a loop, a template or a slot ends with that body, because
                // the scope it hands back is dropped.
                repeat(out, statement);
            } else if (keyword == "if") {
                // What an 'if' or 'else' sets with 'let' holds for the lines after it, as for its own.
                if (*(lastCondition = holds(statement))) scope = expandInto(out, line.body, scope);
            } else if (keyword == "else") {
                statement.finish();
                if (!condition) throw std::runtime_error("'else' follows no 'if'");
                if (!*condition) scope = expandInto(out, line.body, scope);
            } else if (keyword == "let") {
                scope = withLets(statement);
            } else if (keyword == "apply") {
                apply(out, statement);
            } else if (keyword == "slot") {
                statement.finish();
                if (!scope->applier) throw std::runtime_error("'slot' belongs in a template");
                // The caller's lines also see what the template has set, such as the word of a loop.
                auto inner = std::make_shared<Scope>(*scope->applierScope);
                // `insert` keeps a value already there, so where both set x, the caller's x wins.
                // `applier` comes from the caller's scope too, so a `slot` among the caller's
                // lines stands for the body given to the caller's own template.
                inner->variables.insert(scope->variables.begin(), scope->variables.end());
                expandInto(out, scope->applier->body, inner);
            } else if (!keyword.empty()) {
                out.push_back(statement);
            }
            if (out.size() > mostStatements) throw std::runtime_error("this repeats too often");
        });
    }
    return scope;
}

void Expander::repeat(Statements& out, const Statement& loop) const {
    const auto& words = loop.arguments();
    if (words.size() < 2 || words[1] != "in") throw std::runtime_error("write 'for NAME in ITEMS'");
    const auto names = splitCommas(words[0]);
    int index = 0;
    for (const std::string& word : std::span(words).subspan(2)) {
        for (const std::string& item : itemsOf(word)) {
            // `for a,b in x,1 y,2` runs with a=x and b=1, then with a=y and b=2. A single name
            // takes the item whole, commas included.
            const auto values = names.size() == 1 ? std::vector{item} : splitCommas(item);
            if (values.size() != names.size()) throw std::runtime_error("'" + item + "' does not match " + words[0]);
            auto scope = std::make_shared<Scope>(*loop.scope());
            for (std::size_t i = 0; i < names.size(); ++i) {
                scope->variables[names[i]] = unquoted(values[i]);
                scope->variables[names[i] + "_index"] = std::to_string(index);
            }
            ++index;
            expandInto(out, loop.line().body, scope);
        }
    }
}

std::vector<std::string> Expander::itemsOf(const std::string& word) const {
    if (word.starts_with('@')) return lists(word);
    const auto ends = Text::split(word, "..");
    // 2..4 gives 2, 3 and 4, and 4..2 gives nothing, so a loop over it does not run. Ends that are
    // no numbers, as in a..b, leave the word as one item.
    if (ends.size() != 2 || !calculate(ends[0]) || !calculate(ends[1])) return {word};
    std::vector<std::string> items;
    for (int number = nearest(numberOf(ends[0])), last = nearest(numberOf(ends[1])); number <= last; ++number) {
        items.push_back(std::to_string(number));
    }
    return items;
}

bool Expander::holds(const Statement& condition) const {
    auto words = condition.arguments();
    const auto isComparison = [](const std::string& word) { return word == "==" || word == "!="; };
    // A variable that is empty leaves no word behind.
    if (!words.empty() && isComparison(words.front())) words.insert(words.begin(), "");
    // The right side can be missing too: `a ==` gets an empty third word and is false, while a
    // lone `==` ends up with two empty sides and is true.
    if (words.size() == 2) words.emplace_back();

    if (words.size() > 2 && words[1] == "in") {
        return std::any_of(words.begin() + 2, words.end(),
                           [&](auto& word) { return std::ranges::count(itemsOf(word), unquoted(words[0])) > 0; });
    }
    if (words.size() == 3) {
        // This compares text, so 1 and 1.0 differ here, though the comparisons below read them as
        // the same number.
        if (isComparison(words[1])) return (unquoted(words[0]) == unquoted(words[2])) == (words[1] == "==");
        if (words[1] == "<") return numberOf(words[0]) < numberOf(words[2]);
        if (words[1] == ">") return numberOf(words[0]) > numberOf(words[2]);
        if (words[1] == "<=") return numberOf(words[0]) <= numberOf(words[2]);
        if (words[1] == ">=") return numberOf(words[0]) >= numberOf(words[2]);
    }
    throw std::runtime_error("write 'if A == B' (or !=, <, >, <=, >=) or 'if A in ITEMS'");
}

void Expander::apply(Statements& out, const Statement& call) const {
    Statement given = call;
    const std::string name = given.takeWord("a template's name");
    const auto found = templates.find(name);
    if (found == templates.end()) throw std::runtime_error("unknown template '" + name + "'");
    // `folders` has one entry for the line itself and one for each `apply` around it, so 24
    // templates may nest, and an `apply` inside the 24th is refused.
    if (call.folders().size() > deepestApply) throw std::runtime_error("template '" + name + "' applies itself");

    auto scope = std::make_shared<Scope>(Scope{call.scope()->variables, &call.line(), call.scope()});
    const auto header = splitWords(found->second->text);
    // Parameters are filled in from left to right over a copy of the caller's variables, so a
    // default may use an earlier one: with `b=$a`, giving a=2 makes b 2 as well.
    for (const std::string& parameter : std::span(header).subspan(2)) {
        const auto withDefault = optionOf(parameter);
        const std::string key = withDefault ? withDefault->first : parameter;
        // This looks at the words as written, because `take` returns nothing for `size=`. An
        // option given empty thus still replaces the default, with empty text.
        const bool isGiven = std::ranges::any_of(call.arguments(), [&](auto& w) { return w.starts_with(key + "="); });
        if (!isGiven && !withDefault) throw std::runtime_error("template '" + name + "' needs " + key + "=");
        scope->variables[key] =
            isGiven ? given.take(key).value_or("") : substitute(withDefault->second, scope->variables);
    }
    given.finish();
    expandInto(out, found->second->body, scope);
}

}  // namespace kz::pack
