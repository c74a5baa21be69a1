#include "platform/backends/sphinx/AcousticModel.h"

#include <pocketsphinx.h>
#include <sphinxbase/err.h>
#include <sphinxbase/fsg_model.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/Files.h"

namespace kz {
namespace {

// One short word says little about the microphone, so the model's usual mean counts as this many frames.
constexpr float usualMeanFrames = 60;

void require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error("Speech recognition: " + what);
}

// A private folder that goes, with the trace of the child's voice in it, when the scoring is over.
class PassingFolder {
public:
    explicit PassingFolder(const std::filesystem::path& path) : name(path.string()) {
        require(mkdir(name.c_str(), S_IRWXU) == 0, "cannot create " + name);
    }
    PassingFolder(const PassingFolder&) = delete;
    PassingFolder& operator=(const PassingFolder&) = delete;
    ~PassingFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(name, ignored);
    }

    std::string name;
};

// Owner-only, as the rest of the app's folders: the recordings pass through it.
void makeFolders(const std::filesystem::path& folder) {
    if (folder.empty() || std::filesystem::exists(folder)) return;
    makeFolders(folder.parent_path());
    require(mkdir(folder.c_str(), S_IRWXU) == 0 || errno == EEXIST, "cannot create " + folder.string());
}

// Marked as unfinished, so that what a process that ended while scoring left there is cleared at the next start.
std::filesystem::path unusedNameIn(const std::filesystem::path& parent) {
    makeFolders(parent);
    std::string name = (parent / "scores-XXXXXX").string();
    require(mkdtemp(name.data()) != nullptr, "cannot write in " + parent.string());
    std::filesystem::remove(name);
    return name + std::string(unfinished);
}

// The log is a text header, a byte-order mark, and per frame the number of senones and their costs.
SenoneCosts readSenoneLog(const std::filesystem::path& file, int senones, int mostFrames) {
    std::ifstream input(file, std::ios::binary);
    for (std::string line; std::getline(input, line) && !line.ends_with("endhdr");) continue;
    input.ignore(sizeof(std::int32_t));

    SenoneCosts costs{.senones = senones};
    costs.values.resize(static_cast<std::size_t>(mostFrames) * senones);
    for (std::int16_t count = 0; costs.frames < mostFrames; ++costs.frames) {
        input.read(reinterpret_cast<char*>(&count), sizeof count);
        input.read(reinterpret_cast<char*>(&costs.values[static_cast<std::size_t>(costs.frames) * senones]),
                   static_cast<std::streamsize>(senones * sizeof count));
        if (!input || count != senones) break;
    }
    require(costs.frames > 0, "no scores in " + file.string());
    return costs;
}

}  // namespace

AcousticModel::AcousticModel(const std::filesystem::path& folder, const std::filesystem::path& workFolder)
    : phoneSet(folder), logFolder(unusedNameIn(workFolder)) {
    err_set_logfp(nullptr);
    // The senone log is the one way in which the library's public interface hands out its scores. The model is not
    // mapped: the cached copy of the model is overwritten by the next request.
    const std::shared_ptr<cmd_ln_t> config(
        cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", folder.c_str(), "-senlogdir", logFolder.c_str(), "-mmap", "no",
                    "-compallsen", "yes", "-bestpath", "no", "-pl_window", "0", "-remove_noise", "yes",
                    "-remove_silence", "no", nullptr),
        cmd_ln_free_r);
    decoder.reset(ps_init(config.get()), ps_free);
    require(decoder != nullptr, "cannot load " + folder.string());

    // The decoder scores only while it searches, so it gets the cheapest search there is.
    const std::shared_ptr<fsg_model_t> silence(fsg_model_init("silence", ps_get_logmath(decoder.get()), 1, 2),
                                               fsg_model_free);
    silence->start_state = 0;
    silence->final_state = 1;
    fsg_model_trans_add(silence.get(), 0, 1, 0, fsg_model_word_add(silence.get(), "<sil>"));
    require(ps_set_fsg(decoder.get(), "silence", silence.get()) == 0 && ps_set_search(decoder.get(), "silence") == 0,
            "cannot start a search");

    ps_get_feat(decoder.get())->cmn = CMN_NONE;
    std::istringstream means(cmd_ln_str_r(config.get(), "-cmninit"));
    for (std::string mean; std::getline(means, mean, ',');) {
        std::istringstream(mean) >> usualMean.emplace_back();
    }
    usualMean.resize(fe_get_output_size(ps_get_fe(decoder.get())));
}

SenoneCosts AcousticModel::score(std::span<const std::int16_t> samples) {
    Cepstra cepstra = cepstraOf(samples);
    removeChannel(cepstra);
    std::vector<float*> rows;
    for (auto& frame : cepstra) rows.push_back(frame.data());
    const int frames = static_cast<int>(rows.size());

    const PassingFolder folder(logFolder);
    require(ps_start_utt(decoder.get()) == 0, "cannot start");
    ps_process_cep(decoder.get(), rows.data(), frames, FALSE, TRUE);
    ps_end_utt(decoder.get());

    const std::filesystem::directory_iterator log(folder.name);
    require(log != std::filesystem::directory_iterator(), "no scores in " + folder.name);
    return readSenoneLog(log->path(), phoneSet.senoneCount(), frames);
}

AcousticModel::Cepstra AcousticModel::cepstraOf(std::span<const std::int16_t> samples) {
    fe_t* frontEnd = ps_get_fe(decoder.get());
    fe_start_stream(frontEnd);
    fe_start_utt(frontEnd);
    const std::int16_t* next = samples.data();
    std::size_t left = samples.size();
    int frames = 0;
    fe_process_frames(frontEnd, nullptr, &left, nullptr, &frames, nullptr);

    Cepstra cepstra(frames, std::vector<float>(usualMean.size()));
    std::vector<float*> rows;
    for (auto& frame : cepstra) rows.push_back(frame.data());
    fe_process_frames(frontEnd, &next, &left, rows.data(), &frames, nullptr);
    cepstra.resize(frames);
    return cepstra;
}

void AcousticModel::removeChannel(Cepstra& cepstra) const {
    for (std::size_t band = 0; band < usualMean.size(); ++band) {
        // The first value is the loudness, of which the model's mean knows nothing.
        float weight = band == 0 ? 0 : usualMeanFrames;
        float sum = usualMean[band] * weight;
        for (const auto& frame : cepstra) sum += frame[band];
        weight += static_cast<float>(cepstra.size());
        for (auto& frame : cepstra) frame[band] -= sum / weight;
    }
}

}  // namespace kz
