/*
 * Turns one cell of a word table into a word with its grammar, and then fits that word into
 * sentences. The constructor parts the marks from the text, takes off the definite article and
 * derives the spoken form and the key from what is left. Sentences are then built by filling their
 * slots from these parts and joining the prepositions and articles that meet.
 */
#include "catalogue/Term.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/core/Text.h"

namespace kz::Catalogue {
namespace {

// The blank that ends an article is part of the match: "les amis" does not start with "le ", so
// the rows can stand in any order.
struct Article {
    Language language;
    std::string_view definite;
    std::string_view indefinite;
    // Before what cannot be counted.
    std::string_view partitive;
    bool plural = false;
};

// Spanish feminines that take "el" take "un" as well ("un hada"), so only French "l'" needs a gender mark.
constexpr Article articles[] = {
    {Language::spanish, "el ", "un ", ""},          {Language::spanish, "la ", "una ", ""},
    {Language::spanish, "los ", "unos ", "", true}, {Language::spanish, "las ", "unas ", "", true},
    {Language::french, "le ", "un ", "du "},        {Language::french, "la ", "une ", "de la "},
    {Language::french, "l'", "un ", "de l'"},       {Language::french, "les ", "des ", "des ", true},
};

// The blanks on both sides limit a match to whole words within the sentence.
struct Contraction {
    Language language;
    std::string_view apart;
    std::string_view joined;
};

constexpr Contraction contractions[] = {
    {Language::spanish, " a el ", " al "}, {Language::spanish, " de el ", " del "},
    {Language::french, " à le ", " au "},  {Language::french, " à les ", " aux "},
    {Language::french, " de le ", " du "}, {Language::french, " de les ", " des "},
};

// Null for a text without an article, and for all English ones, as the table has no English rows.
const Article* leadingArticle(Language language, std::string_view text) {
    const auto* found = std::ranges::find_if(articles, [&](const Article& article) {
        return article.language == language && text.starts_with(article.definite);
    });
    return found == std::end(articles) ? nullptr : found;
}

std::string asKey(std::string_view words) {
    // The letter must stay apart from "n"; within a word it does not.
    if (words == "ñ") return "ñ";
    std::string key = Text::replaceAll(Text::withoutAccents(Text::lower(words)), "œ", "oe");
    std::ranges::replace_if(
        key, [](char c) { return c == ' ' || c == '-' || c == '\''; }, '_');
    return key;
}

}  // namespace

// "l'école [f]" splits into "l'école" and "f]", which leaves the article "l'", the written word
// "école", the key "ecole" and the feminine mark. A cell that starts with "=" takes its text from
// the key, "guinea_pig" becoming "guinea pig". The article must go before the copies are made, and
// the marks come last because one of them overwrites the copies.
Term::Term(Language language, const std::string& key, std::string_view cell) : language(language) {
    const std::vector<std::string> pieces = Text::split(cell, " [");
    written = pieces.front() == "=" ? Text::replaceAll(key, "_", " ") : pieces.front();
    takeArticle();
    spoken = written;
    targetKey = asKey(written);
    for (std::size_t i = 1; i < pieces.size(); ++i) readMark(Text::replaceAll(pieces[i], "]", ""));
}

void Term::takeArticle() {
    const Article* leading = leadingArticle(language, written);
    if (!leading) return;
    article = leading->definite;
    plural = leading->plural;
    written.erase(0, article.size());
}

void Term::readMark(std::string_view mark) {
    if (mark == "f") {
        feminine = true;
    } else if (mark == "plural") {
        plural = true;
    } else if (mark == "mass") {
        mass = true;
    } else if (mark.starts_with('=')) {
        targetKey = mark.substr(1);
        // For "le t-shirt [=tshirt]" the written word gives "t_shirt", which differs from
        // "tshirt", so "tshirt" is spoken as well. When both give the same key, the spelling stays
        // as the spoken form.
        if (asKey(targetKey) != asKey(written)) spoken = Text::replaceAll(targetKey, "_", " ");
    } else {
        throw std::runtime_error("\"" + written + "\" has the unknown mark [" + std::string(mark) + "]");
    }
}

std::string Term::indefiniteArticle() const {
    if (language == Language::english) {
        if (plural || mass) return "";
        return Text::contains("aeiou", spoken.substr(0, 1)) ? "an " : "a ";
    }
    // The stored article is exactly a table entry, so it finds its own row again. A cell without
    // an article finds none and gets no indefinite one either.
    const Article* leading = leadingArticle(language, article);
    if (!leading) return "";
    // Comes before the gender, since "l'" has the partitive "de l'" for both. In Spanish the
    // partitive is empty, so a mass noun stands bare.
    if (mass) return std::string(leading->partitive);
    return std::string(feminine ? "une " : leading->indefinite);
}

std::string Term::fill(std::string_view slot) const {
    if (slot == "word") return spoken;
    if (slot == "the") return language == Language::english ? "the " + spoken : phrase();
    if (slot == "a") return indefiniteArticle() + spoken;
    const std::vector<std::string> forms = Text::split(slot, "/");
    if (forms.size() != 2) throw std::runtime_error("a sentence has the unknown slot {" + std::string(slot) + "}");
    return forms[plural ? 1 : 0];
}

// With "el parque", "vamos a {the}" becomes "vamos a el parque" and then "vamos al parque"; the
// contractions must wait until the slots have brought in the articles. The search restarts at the
// front after each slot, so a filled-in text must hold no "{".
std::string Term::inSentence(std::string sentence) const {
    for (auto open = sentence.find('{'); open != std::string::npos; open = sentence.find('{')) {
        // Counts the opening brace but not the closing one: 5 for "{word}", so 6 characters are
        // replaced and 4 are passed on.
        const auto length = sentence.find('}', open) - open;
        sentence.replace(open, length + 1, fill(sentence.substr(open + 1, length - 1)));
    }
    for (const Contraction& contraction : contractions) {
        if (contraction.language == language)
            sentence = Text::replaceAll(sentence, contraction.apart, contraction.joined);
    }
    return sentence;
}

}  // namespace kz::Catalogue
