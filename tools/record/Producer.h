#pragma once

#include "pack/build/Cache.h"
#include "pack/build/Jobs.h"
#include "pack/build/Layout.h"

namespace kz::record {

// Brings one edition's videos up to date. Each is recorded by a kivozam-record of its own, as the app's managers are
// static, and is kept in the cache under all that it shows.
class Producer {
public:
    struct Places {
        pack::Path project;
        // The compiled content of all editions, and the folder for their videos.
        pack::Path content;
        pack::Path videos;
        pack::Path recorder;
        pack::Path cache;
    };

    Producer(Places places, Language language, pack::Jobs& jobs);

    // Both add jobs, which need this object until they have run.
    void addFilms();
    // Leaves out a game whose library is not built.
    void addGames(const std::string& theme);

private:
    void add(const pack::Path& file, std::vector<std::string> command, const std::string& state);
    [[nodiscard]] std::string stateOfGameCode(const std::string& theme) const;
    [[nodiscard]] std::vector<pack::Path> speechOf(const std::string& theme) const;

    Places places;
    Language language;
    pack::Jobs& jobs;
    pack::Layout layout{places.content, language};
    std::string recorderState;
};

}  // namespace kz::record
