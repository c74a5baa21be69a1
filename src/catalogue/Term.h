#pragma once

#include <string>

#include "catalogue/Language.h"

namespace kz::Catalogue {

// One cell of a word table, such as "l'école [f]", with the grammar that puts it into a sentence.
class Term {
public:
    Term(Language language, const std::string& key, std::string_view cell);

    [[nodiscard]] const std::string& target() const { return targetKey; }
    [[nodiscard]] std::string spelling() const { return article + written; }
    [[nodiscard]] std::string phrase() const { return article + spoken; }
    // Fills in {word}, {the}, {a} and {singular/plural}.
    [[nodiscard]] std::string inSentence(std::string sentence) const;

private:
    void readMark(std::string_view mark);
    void takeArticle();
    [[nodiscard]] std::string indefiniteArticle() const;
    [[nodiscard]] std::string fill(std::string_view slot) const;

    Language language;
    // With its blank or apostrophe.
    std::string article;
    std::string written;
    std::string spoken;
    std::string targetKey;
    bool feminine = false;
    bool plural = false;
    bool mass = false;
};

}  // namespace kz::Catalogue
