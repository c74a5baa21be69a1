#include <unistd.h>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <thread>

#include "Bench.h"
#include "PaintedFrames.h"
#include "drive/Places.h"
#include "platform/backends/qt/painting/Canvas.h"
#include "window/VirtualMicrophone.h"
#include "window/VirtualScreen.h"
#include "window/WindowDriver.h"

// The child's menus left at rest in a real window, beside GCompris's home where the machine has it: what each costs a
// core while nothing is touched, and how the two programs start.
namespace kz {
namespace {

constexpr Size windowSize{1334, 750};
constexpr auto measured = 4s;
constexpr int rounds = 5;
// Where the pieces measured apart leave their figures for the group; inherited, so set by the first process only.
constexpr const char* figuresVariable = "KIVOZAM_BENCH_AT_REST";

struct Thread {
    std::string name;
    double seconds = 0;
};

std::string firstLineOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// The time that a thread has run, which the scheduler counts in nanoseconds.
double secondsRun(const std::filesystem::path& task) {
    double nanoseconds = 0;
    std::ifstream(task / "schedstat") >> nanoseconds;
    return nanoseconds / 1e9;
}

std::map<std::string, Thread> threadsOf(const std::string& process) {
    std::map<std::string, Thread> threads;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + process + "/task", error)) {
        threads[task.path().filename()] = {firstLineOf(task.path() / "comm"), secondsRun(task.path())};
    }
    return threads;
}

// Shares of a core, in percent, by thread name (threads of one name added up), and "all" for the whole process.
using Shares = std::map<std::string, double>;

Shares costWhile(const std::string& process, const std::function<void()>& rest) {
    const auto before = threadsOf(process);
    QElapsedTimer clock;
    clock.start();
    rest();
    const double spent = static_cast<double>(clock.elapsed()) / 1000;
    Shares shares;
    for (const auto& [id, thread] : threadsOf(process)) {
        const auto earlier = before.find(id);
        const double share = 100 * (thread.seconds - (earlier == before.end() ? 0 : earlier->second.seconds)) / spent;
        shares[thread.name] += share;
        shares["all"] += share;
    }
    return shares;
}

double residentMegabytesOf(qint64 process) {
    double pages = 0;
    double resident = 0;
    std::ifstream("/proc/" + std::to_string(process) + "/statm") >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void note(const std::string& key, double value) {
    std::ofstream(qgetenv(figuresVariable).toStdString(), std::ios::app) << key << ' ' << value << '\n';
}

void noteShares(const std::string& key, const Shares& shares) {
    for (const auto& [thread, share] : shares) note(key + (thread == "all" ? "" : ":" + thread), share);
}

// Starts a program in the window and watches a few points of the screen until it first shows something. The program
// is left running.
double startWatched(const VirtualScreen& screen, QProcess& program, const QString& path, const QStringList& options) {
    const std::vector<Point> probes{{windowSize.width / 4.0, windowSize.height - 8.0},
                                    {windowSize.width / 2.0, windowSize.height / 2.0},
                                    {windowSize.width * 0.8, windowSize.height * 0.2}};
    const auto look = [&] {
        std::vector<Color> colors;
        for (const Point probe : probes) {
            colors.push_back(screen.colorAt(static_cast<int>(probe.x), static_cast<int>(probe.y)));
        }
        return colors;
    };
    const std::vector<Color> empty = look();
    QElapsedTimer clock;
    clock.start();
    program.start(path, options);
    if (!program.waitForStarted()) throw std::runtime_error(path.toStdString() + " did not start");
    for (; clock.elapsed() < 30'000; std::this_thread::sleep_for(2ms)) {
        if (look() != empty) return static_cast<double>(clock.elapsed());
    }
    throw std::runtime_error(path.toStdString() + " showed nothing");
}

void stop(QProcess& program) {
    program.terminate();
    if (!program.waitForFinished(10'000)) program.kill();
    program.waitForFinished();
}

// Started, left to settle at its first screen, and watched at rest there.
void measureProgram(const VirtualScreen& screen, const std::string& key, const QString& path,
                    const QStringList& options, std::chrono::milliseconds settling) {
    QProcess program;
    const double firstPicture = startWatched(screen, program, path, options);
    std::this_thread::sleep_for(settling);
    const Shares shares = costWhile(std::to_string(program.processId()), [] { std::this_thread::sleep_for(measured); });
    note(key + ".first", firstPicture);
    note(key + ".resident", residentMegabytesOf(program.processId()));
    noteShares(key + ".rest", shares);
    stop(program);
}

void warmUp(const VirtualScreen& screen, const QString& path, const QStringList& options) {
    QProcess program;
    startWatched(screen, program, path, options);
    std::this_thread::sleep_for(3s);
    stop(program);
}

const std::vector<std::pair<std::string, std::string>> menus{
    {"home", ""}, {"sections", ""}, {"themes", ""}, {"activities", "numbers020"}};

// The four menus of this app in its own window, driven there as a child would, and each watched at rest.
void measureMenus() {
    WindowDriver::run("spanish", windowSize, [](Driver& driver, WindowDriver& desk) {
        for (const auto& [place, theme] : menus) {
            desk.realTime = false;
            openPlace(driver, place, theme);
            desk.realTime = true;
            // What slides or fades in has come to rest.
            driver.wait(1500ms);
            noteShares("menu." + place, costWhile("self", [&] { driver.wait(measured); }));
        }
    });
}

// The frames of the four menus at rest, and of the carousel as a finger swipes it.
void measureMenuFrames() {
    Driver driver;
    for (const auto& [place, theme] : menus) {
        openPlace(driver, place, theme);
        Bench::PaintedFrames frames(Canvas::Pace::easy);
        driver.wait(3s);
        if (place == "themes") {
            const Point middle{windowSize.width / 2.0, windowSize.height / 2.0};
            driver.drag(middle, middle - Point{500, 0}, 200ms);
            driver.wait(2s);
        }
        const std::string figure = place == "themes" ? "themes, at rest and swiped" : place + ", at rest";
        Bench::atMost("Menus: " + figure + ", 99th-percentile frame", Bench::percentile(frames.milliseconds, 0.99), 8,
                      "ms");
    }
}

double median(std::vector<double> values) {
    if (values.empty()) return std::nan("");
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::map<std::string, std::vector<double>> readFigures(const std::string& file) {
    std::map<std::string, std::vector<double>> figures;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t space = line.rfind(' ');
        if (space != std::string::npos) figures[line.substr(0, space)].push_back(std::stod(line.substr(space + 1)));
    }
    return figures;
}

// Over the last minute, five minutes and fifteen.
std::string loadAverage() {
    std::istringstream fields(firstLineOf("/proc/loadavg"));
    std::string one;
    std::string five;
    std::string fifteen;
    fields >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

void printThreads(const std::map<std::string, std::vector<double>>& figures, const std::string& prefix) {
    for (const auto& [key, values] : figures) {
        if (!key.starts_with(prefix + ":")) continue;
        const double share = median(values);
        if (share >= 0.05) std::printf("    %-40s %6.2f %% of a core\n", key.substr(prefix.size() + 1).c_str(), share);
    }
}

const Bench::Group atRest("window-rest", [] {
    // A process that only goes through this group on its way to the menus finds the screen and sound already there.
    const bool passing = qEnvironmentVariableIsSet(figuresVariable);
    std::optional<VirtualScreen> screen;
    std::optional<VirtualMicrophone> sound;
    QTemporaryDir folder;
    if (!passing) {
        screen.emplace(windowSize);
        sound.emplace();
        qputenv(figuresVariable, folder.filePath("figures").toLocal8Bit());
    }
    const QString app = QString::fromStdString(Bench::buildFolder() / "bin/kivozam-spanish");
    const QStringList appOptions{"--size", "1334x750"};
    const QString gcompris =
        QStandardPaths::findExecutable("gcompris-qt", {"/usr/games", "/usr/bin", "/usr/local/bin"});
    const QStringList gcomprisOptions{"--software-renderer", "-w"};
    Bench::apart("frames", measureMenuFrames);
    const std::string startLoad = loadAverage();
    // The first round also leaves an account and a profile, so that the launches go straight home.
    for (int round = 1; round <= rounds; ++round) {
        Bench::apart("menus " + std::to_string(round), measureMenus);
        if (passing) continue;
        if (round == 1) {
            warmUp(*screen, app, appOptions);
            if (!gcompris.isEmpty()) warmUp(*screen, gcompris, gcomprisOptions);
        }
        // Each starts after the other has gone, so that neither pays for the other.
        if (!gcompris.isEmpty()) measureProgram(*screen, "gcompris", gcompris, gcomprisOptions, 6s);
        measureProgram(*screen, "app", app, appOptions, 2s);
    }
    if (passing) return;

    const auto figures = readFigures(folder.filePath("figures").toStdString());
    const auto of = [&](const std::string& key) {
        const auto found = figures.find(key);
        return found == figures.end() ? std::nan("") : median(found->second);
    };
    std::printf("  At rest, medians of %d rounds; load average %s at the start, %s at the end:\n", rounds,
                startLoad.c_str(), loadAverage().c_str());
    for (const char* key :
         {"menu.home", "menu.sections", "menu.themes", "menu.activities", "app.rest", "gcompris.rest"}) {
        std::printf("  %-42s %6.2f %% of a core\n", key, of(key));
        printThreads(figures, key);
    }
    std::printf("  first picture %.0f ms, resident %.0f MB; GCompris's: %.0f ms, %.0f MB\n", of("app.first"),
                of("app.resident"), of("gcompris.first"), of("gcompris.resident"));
    if (gcompris.isEmpty()) {
        std::printf("  gcompris-qt is not installed, so there are no ratios\n");
        return;
    }
    const double gcomprisHome = of("gcompris.rest");
    Bench::atMost("At rest: home, started alone, to GCompris's home", of("app.rest") / gcomprisHome, 1, "x CPU");
    for (const auto& [place, theme] : menus) {
        Bench::atMost("At rest: " + place + ", to GCompris's home", of("menu." + place) / gcomprisHome, 1, "x CPU");
    }
    Bench::atMost("At rest: resident at home, to GCompris's", of("app.resident") / of("gcompris.resident"), 0.8, "x");
    Bench::atMost("At rest: first picture, to GCompris's", of("app.first") / of("gcompris.first"), 0.25, "x");
});

}  // namespace
}  // namespace kz
