// kivozam-saver DATA_HOME COUNT_FILE waits for a byte on its standard input, then saves the store "store" of the
// storage folder below DATA_HOME over and over, with about 50 kB beside its count, until it is killed. COUNT_FILE holds
// the number of completed saves, which the test that started it maps too. It ends with that test.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>

#include "platform/backends/posix/PosixFiles.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/ObjectStore.h"

int main(int count, char** arguments) {
    using namespace kz;
    if (count != 3) {
        std::fprintf(stderr, "Usage: kivozam-saver DATA_HOME COUNT_FILE\n");
        return 2;
    }
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int file = ::open(arguments[2], O_RDWR | O_CLOEXEC);
    void* const shared =
        file < 0 ? MAP_FAILED : ::mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    if (shared == MAP_FAILED) {
        std::perror(arguments[2]);
        return 1;
    }
    const std::atomic_ref completed(*static_cast<int*>(shared));

    char go = 0;
    if (::read(STDIN_FILENO, &go, 1) != 1) return 0;
    Platform platform;
    platform.files = makePosixFiles(FolderLayout::below(arguments[1], "spanish"));
    const Runtime runtime(std::move(platform));
    ObjectStore store("store", [](const nlohmann::json& entries) { return entries.contains("count"); });
    std::string ballast(50002, 'x');
    ballast.front() = ballast.back() = '"';
    store.set("ballast", std::move(ballast));
    for (;; ++completed) {
        store.set("count", std::to_string(completed + 1));
        store.flush();
    }
}
