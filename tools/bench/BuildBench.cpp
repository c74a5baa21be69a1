/*
 * Times ./run in the real source folder, first with nothing to do and then after one source file
 * is touched. A run that fails throws.
 */
#include <QProcess>

#include "Bench.h"

namespace kz {
namespace {

namespace fs = std::filesystem;

const Bench::Group building("build", [] {
    const fs::path sources = Bench::sourceFolder();
    if (!equivalent(Bench::buildFolder(), sources / "build"))
        throw std::runtime_error("./run uses another build folder");
    const auto reachProgram = [&] {
        QProcess run;
        run.start((sources / "run").c_str(), {"spanish", "--version"});
        // Without -1, Qt would stop waiting after 30 seconds.
        if (!run.waitForFinished(-1) || run.exitCode() != 0) throw std::runtime_error("./run failed");
    };
    // Not timed: it builds whatever is still outstanding, which would otherwise count in the first
    // figure.
    reachProgram();
    Bench::atMost("./run with nothing changed", Bench::millisecondsFor(reachProgram) / 1000, 2, "s");

    // The file keeps its text, so a compiler cache would know it.
    qputenv("CCACHE_RECACHE", "1");
    last_write_time(sources / "src/app/activities/fruits/exp/FruitsExpView.cpp", fs::file_time_type::clock::now());
    Bench::atMost("./run after one game's file changed", Bench::millisecondsFor(reachProgram) / 1000, 10, "s");
});

}  // namespace
}  // namespace kz
