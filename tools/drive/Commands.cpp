/*
 * Turns a line of text into an action on the driven app and answers with a line of JSON. run hands
 * the line to execute, which finds the first word in the table of commands, checks how many words
 * follow and calls the row's function with a Call. That function works through the driver and adds
 * its findings to the answer; it reports failure by throwing, which run turns into an answer too.
 * Whatever the outcome, the answer closes with the current screen and errors.
 */
#include "drive/Commands.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/model/dataschemes/RecordWriter.h"
#include "drive/Judge.h"
#include "drive/Places.h"
#include "drive/Sounds.h"
#include "players/Players.h"
#include "runtime/core/Text.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

using nlohmann::json;

// One command as it was given, and its answer so far.
struct Call {
    // The driver and the answer are borrowed, so a Call must not outlive the execute that made it.
    Driver& driver;
    // Split at white space, without the command's name: index 0 is the first argument.
    std::vector<std::string> words;
    // All that follows the command's name.
    std::string rest;
    json& answer;

    // The whole word must be a number, so "12px" is refused. from_chars also reads "nan" and
    // "inf"; the negated comparison turns away both, since nan is not <= anything. The index is
    // not checked here: the command's fewest words must cover it.
    [[nodiscard]] double number(std::size_t index) const {
        constexpr double largest = 1e7;
        const std::string& word = words[index];
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc{} || end != word.data() + word.size() || !(std::abs(value) <= largest)) {
            throw std::runtime_error("Not a usable number: " + word);
        }
        return value;
    }
    [[nodiscard]] Point point(std::size_t index) const { return {number(index), number(index + 1)}; }

    // The place of a word among those allowed.
    [[nodiscard]] int choice(std::size_t index, const std::vector<std::string>& allowed) const {
        return static_cast<int>(indexAmong(words[index], allowed));
    }
};

// Labels and texts appear only on the nodes that have them, and an empty label is left out.
void listTree(Call& call) {
    json& nodes = call.answer["nodes"] = json::array();
    for (const auto& object : Driver::findAll<DisplayObject>()) {
        const auto clip = object.as<MovieClip>();
        const auto field = object.as<TextField>();
        if (!field && !object.as<Sprite>()) continue;
        // The box is given in stage coordinates, rounded to whole numbers.
        const Rect box = object->stageBounds();
        json node{{"path", object->path()},
                  {"class", object->className()},
                  {"box", {nearest(box.x), nearest(box.y), nearest(box.width), nearest(box.height)}}};
        if (clip && !clip->currentLabel().empty()) node["label"] = clip->currentLabel();
        if (field) node["text"] = field->text();
        nodes.push_back(std::move(node));
    }
}

void showRecord(Call& call) {
    // Parsed again so that the record is nested in the answer as JSON and not as one quoted
    // string.
    call.answer["record"] = json::parse(Records::writeDeviceRecord(Records::Destination::localStore));
}

void playGame(Call& call) {
    // The index becomes the Skill directly, so these words must stay in the order of its values.
    const auto skill = static_cast<Skill>(call.choice(0, {"perfect", "wrong", "idle", "random"}));
    // Without a number of seconds, play falls back on its own defaults.
    const PlayResult result =
        call.words.size() > 1 ? play(call.driver, skill, Seconds(call.number(1)), true) : play(call.driver, skill);
    call.answer.update({{"good", result.good}, {"wrong", result.wrong}, {"finished", result.finished}});
    // Stars and chilis are reported only for a game that was played to its end.
    if (result.finished) call.answer.update({{"stars", result.stars}, {"chilis", result.chilis}});
}

void enterGame(Call& call) {
    // The choice serves as a check as well: a word other than these two throws instead of passing
    // for "exp".
    const std::string type = call.choice(1, {"comp", "exp"}) == 0 ? "comp" : "exp";
    // Levels count from 1 and indexes from 0: "2" is found at index 1 and gives level 2.
    startGame(call.driver, call.words[0], type, 1 + call.choice(2, {"1", "2", "3"}));
}

void switchNetwork(Call& call) {
    call.driver.machine().device().setConnection(call.choice(0, {"on", "off"}) == 0 ? Connection::local
                                                                                    : Connection::none);
    call.driver.wait(0s);
}

void judgeRecording(Call& call) {
    const int level = 1 + call.choice(1, {"1", "2", "3"});
    // The file is the last argument and may contain spaces, so the words from the fourth on are
    // joined again. Several spaces in a row become one.
    const Utterance sound = loadSound(Text::join({call.words.begin() + 3, call.words.end()}, " "));
    Judge judge(call.driver, call.words[0], level);
    judge.listen(sound);
    const auto verdict = judge.verdictOn(call.words[2]);
    // Dividing by 1ms turns the duration into a plain count of milliseconds.
    call.answer.update({{"accepted", verdict.accepted}, {"ms", nearest(verdict.delay / 1ms)}});
}

// The limits on words leave out the command's name. They are checked before run is called, which
// lets the functions index the words up to the fewest without looking.
struct Command {
    std::string_view name;
    std::string_view usage;
    std::size_t fewestWords;
    std::size_t mostWords;
    void (*run)(Call&);
};

// No upper limit, for texts and file names that may contain spaces.
constexpr std::size_t any = SIZE_MAX;

// A new command needs only a row here. Where the number of words may vary, the function itself
// tells the cases apart: tap takes one word as a name and two as a point.
constexpr Command commands[] = {
    {"wait", "SECONDS", 1, 1, [](Call& call) { call.driver.wait(Seconds(call.number(0))); }},
    {"tap", "NAME | X Y", 1, 2,
     [](Call& call) { call.words.size() == 1 ? call.driver.tap(call.rest) : call.driver.tap(call.point(0)); }},
    {"drag", "X1 Y1 X2 Y2", 4, 4, [](Call& call) { call.driver.drag(call.point(0), call.point(2)); }},
    {"type", "TEXT", 1, any, [](Call& call) { call.driver.type(call.rest); }},
    {"back", "", 0, 0, [](Call& call) { call.driver.back(); }},
    {"background", "", 0, 0, [](Call& call) { call.driver.setActive(false); }},
    {"foreground", "", 0, 0, [](Call& call) { call.driver.setActive(true); }},
    {"network", "on|off", 1, 1, switchNetwork},
    {"say", "FILE", 1, any, [](Call& call) { say(call.driver, loadSound(call.rest)); }},
    {"shot", "FILE", 1, any, [](Call& call) { call.driver.saveShot(call.rest); }},
    {"tree", "", 0, 0, listTree},
    {"sounds", "", 0, 0, [](Call& call) { call.answer["sounds"] = call.driver.takeSounds(); }},
    {"record", "", 0, 0, showRecord},
    {"open", "PLACE [THEME]", 1, 2,
     [](Call& call) { openPlace(call.driver, call.words[0], call.words.size() > 1 ? call.words[1] : ""); }},
    {"start", "THEME comp|exp LEVEL", 3, 3, enterGame},
    {"play", "perfect|wrong|idle|random [SECONDS]", 1, 2, playGame},
    {"judge", "THEME LEVEL KEY FILE", 4, any, judgeRecording},
};

// A blank line leaves the name empty and ends as an unknown command.
void execute(Driver& driver, const std::string& line, json& answer) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    const auto* command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands)) throw std::runtime_error("Unknown command " + name);

    // Braces evaluate from left to right, and the stream already stands behind the name. For "type
    // a  b" the words are "a" and "b", while rest keeps the inner spaces as "a  b".
    Call call{driver,
              {std::istream_iterator<std::string>(words), {}},
              Text::trimmed(Text::trimmed(line).substr(name.size())),
              answer};
    if (call.words.size() < command->fewestWords || call.words.size() > command->mostWords) {
        throw std::runtime_error("Usage: " + name + " " + std::string(command->usage));
    }
    command->run(call);
}

}  // namespace

// Gives the position of the first match. The error lists the allowed words, so a caller sees what
// could have been given.
std::size_t indexAmong(const std::string& value, const std::vector<std::string>& allowed) {
    const auto found = std::ranges::find(allowed, value);
    if (found == allowed.end()) throw std::runtime_error(value + " is none of " + Text::join(allowed, ", "));
    return static_cast<std::size_t>(found - allowed.begin());
}

Commands::Commands(const DriveOptions& options) : driver(options) {}

// An exception from a command does not leave this function, so the next line can still be run.
std::string Commands::run(const std::string& line) {
    json answer{{"ok", true}};
    try {
        execute(driver, line, answer);
    } catch (const std::exception& error) {
        // What fails after a failed launch fails because of it, and the first error says why.
        const std::string& launchErrors = driver.errorTexts();
        // Only the first line of the launch errors is passed on; without a line break, substr
        // takes the whole text.
        const bool launchFailed = !Driver::started() && !launchErrors.empty();
        // This replaces the whole answer, so nothing that the command had already filled in stays
        // beside the error.
        answer = {{"ok", false},
                  {"error", launchFailed ? "The app did not start: " + launchErrors.substr(0, launchErrors.find('\n'))
                                         : std::string(error.what())}};
    }
    answer["screen"] = Driver::screen();
    answer["errors"] = Driver::errors();
    // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced,
    // since dump would otherwise throw here, outside the try.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace kz
