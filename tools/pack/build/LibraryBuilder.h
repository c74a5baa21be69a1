#pragma once

#include "pack/build/LibraryPlan.h"
#include "pack/clips/ClipCompiler.h"

namespace kz::pack {

// Makes one library from its sources: its clips and pictures, and the list of its sounds.
class LibraryBuilder {
public:
    LibraryBuilder(const Workshop& workshop, const InterfaceTexts& texts, LibraryPlan wanted);

    // The clips that the library's own files define.
    [[nodiscard]] std::vector<std::string> clipNames() const;
    // Also true for a shared one.
    [[nodiscard]] bool hasClip(const std::string& name) const { return compiler.knows(name); }
    void addClip(const std::string& name) { compiler.compile(name); }
    // The pictures that code asks for by name. Returns their names.
    std::vector<std::string> addImages();
    // Any picture, as it would be written in the library's own files.
    void addImage(const std::string& name, const std::string& picture, double side);
    [[nodiscard]] std::vector<NamedSound> sounds() const;

    // All that was added, without sounds.
    [[nodiscard]] LibraryData finish();
    [[nodiscard]] std::set<Path> foldersRead() const;

private:
    [[nodiscard]] std::vector<std::string> list(const std::string& name) const;
    [[nodiscard]] std::vector<Statement> statements(std::string_view keyword) const;
    [[nodiscard]] Path ownFolder() const;
    void addListedImage(const std::string& name, const std::string& theme, const std::string& key, double side);

    const Workshop& workshop;
    LibraryPlan plan;
    LibraryData library;
    PictureFinder finder{workshop.content, workshop.stock};
    PictureBaker baker{finder, workshop.lettering, workshop.rasterizer};
    PictureShelf shelf{baker, plan.unit(), plan.density()};
    ChildReader reader;
    ClipCompiler compiler;
    std::vector<Statement> products;
    std::vector<std::string> imageNames;
};

}  // namespace kz::pack
