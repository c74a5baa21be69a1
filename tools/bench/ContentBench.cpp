/*
 * Measures the content tools as separate programs, from an empty cache and again with little or
 * nothing changed, and the built libraries for loading time and size. The tools take their cache
 * folder from the environment, which they inherit from this process. In both timed pairs the
 * second figure relies on what the first run left behind.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>

#include "Bench.h"
#include "pack/build/Layout.h"
#include "runtime/library/LibraryFile.h"

namespace kz::pack {
namespace {

constexpr double bytesPerMegabyte = 1e6;
constexpr Language largestEdition = Language::english;

// Waits without a time limit, as a full build takes minutes, and puts the tool's own error output
// into the exception.
void runTool(const std::string& name, const QStringList& arguments) {
    QProcess tool;
    tool.start((Bench::buildFolder() / "bin" / name).c_str(), arguments);
    if (!tool.waitForFinished(-1) || tool.exitCode() != 0) {
        throw std::runtime_error(name + " failed: " + tool.readAllStandardError().toStdString());
    }
}

void measureCompiling() {
    const QTemporaryDir temporary;
    const Path folder = temporary.path().toStdString();
    // Works on a copy, because a drawing is changed below.
    std::filesystem::copy(Bench::sourceFolder() / "content", folder / "content",
                          std::filesystem::copy_options::recursive);
    qputenv("KIVOZAM_PACK_CACHE", (folder / "cache").c_str());

    // Both runs use the same cache and output folders, so the second finds the results of the
    // first.
    const auto build = [&] {
        runTool("kivozam-pack", {"build", editionName(largestEdition).data(), "--draft", "--content",
                                 (folder / "content").c_str(), "--out", (folder / "out").c_str()});
    };
    Bench::atMost("English content from nothing", Bench::millisecondsFor(build) / 1000, 240, "s");
    // A line break at the end changes the file's bytes but not what it draws.
    std::ofstream(filesBelow(folder / "content/themes/fruits", ".svg").at(0), std::ios::app) << '\n';
    Bench::atMost("English content after one drawing changed", Bench::millisecondsFor(build) / 1000, 3, "s");
}

void measureRecording() {
    const QTemporaryDir emptyCache;
    qputenv("KIVOZAM_PACK_CACHE", emptyCache.path().toUtf8());
    const auto record = [] {
        for (const Language language : allLanguages) runTool("kivozam-record", {"all", editionName(language).data()});
    };
    Bench::atMost("The videos of all editions from nothing", Bench::millisecondsFor(record) / 1000, 240, "s");
    Bench::atMost("The videos when nothing changed", Bench::millisecondsFor(record) / 1000, 3, "s");
}

void measureFiles() {
    const Layout layout(Bench::buildFolder() / "share/kivozam", largestEdition);
    double slowest = 0;
    std::map<std::string, double> themeBytes;
    for (const LibraryPlan& plan : librariesOf(largestEdition)) {
        const Path file = layout.library(plan);
        // A library that is not built is passed over; if no theme has any file, the check below
        // throws.
        if (!exists(file)) continue;
        slowest = std::max(slowest, Bench::millisecondsFor([&] { LibraryFile::read(readFile(file), plan.name()); }));
        // Libraries without a theme, such as the menu, are timed but belong to no theme's size.
        if (!plan.theme.empty()) themeBytes[plan.theme] += static_cast<double>(file_size(file));
    }
    for (const Path& video : filesBelow(layout.debugVideos())) {
        const std::string name = video.filename();
        // The theme is what comes before the first underscore: "fruits_comp_2.mp4" counts for
        // "fruits".
        themeBytes[name.substr(0, name.find('_'))] += static_cast<double>(file_size(video));
    }
    // Must come before the search, whose result on an empty map could not be dereferenced.
    if (themeBytes.empty()) throw std::runtime_error("The content is not built");
    const auto [theme, bytes] =
        *std::ranges::max_element(themeBytes, {}, [](const auto& entry) { return entry.second; });
    Bench::atMost("Loading the slowest library", slowest, 100, "ms");
    Bench::atMost("The nine files of the largest theme, " + theme, bytes / bytesPerMegabyte, 8, "MB");
}

const Bench::Group files("libraries", measureFiles);
const Bench::Group compiling("content", measureCompiling);
const Bench::Group recording("recording", measureRecording);

}  // namespace
}  // namespace kz::pack
