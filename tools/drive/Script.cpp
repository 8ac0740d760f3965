/*
 * Runs a script of one command per line and answers each with one line of JSON. RunScript() splits
 * the line, and Execute() finds the command in the table, checks the number of arguments against
 * its usage text and calls it. An exception becomes an answer with "ok" false, and the script goes
 * on with the next line. The result is true only if every command worked and the game reports no
 * faults.
 */
#include "drive/Script.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

namespace Drive {

namespace {

using Json = nlohmann::ordered_json;

/// Splits as a shell does: by blanks, with quotes, backslashes and a comment from '#'.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    // Kept apart from the word's text, so that a pair of quotes with nothing between them still
    // makes an empty word, as in: type "".
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!quote && std::isspace(static_cast<unsigned char>(c))) {
            inWord = false;
            continue;
        }
        // Only at the start of a word; a#b stays one word.
        if (!inWord && c == '#') break;
        if (!std::exchange(inWord, true)) words.emplace_back();
        // Takes the next character as it is, even a blank or a quote. Within single quotes, or as
        // the last character of the line, a backslash stands for itself.
        if (c == '\\' && quote != '\'' && i + 1 < line.size())
            words.back() += line[++i];
        else if (c == quote)
            quote = 0;
        else if (!quote && (c == '"' || c == '\''))
            quote = c;
        else
            words.back() += c;
    }
    if (quote) throw Failure("a quote is not closed");
    return words;
}

class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

    // Does not check the index: Execute() has made sure that the required words are there, and
    // only those are read this way.
    const std::string& Text(std::size_t index) const { return words[index]; }
    float Number(std::size_t index, float fallback = 0) const {
        constexpr float Largest = 1e7f;
        // An optional argument that was left out gives the fallback.
        if (index >= words.size()) return fallback;
        const std::string& word = words[index];
        float value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word has to be a number, so "5s" is refused. The range is tested in the
        // negative so that "nan", for which every comparison is false, is refused as well.
        if (error != std::errc() || end != word.data() + word.size() || !(value >= 0 && value <= Largest))
            throw Failure("\"" + word + "\" is not a number from 0 to 10000000");
        return value;
    }
    Engine::Vec2 Point(std::size_t index) const { return {Number(index), Number(index + 1)}; }

private:
    std::vector<std::string> words;
};

template <class... Kinds> Json ToJson(const std::variant<Kinds...>& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

Json ToJson(PixelRect rect) { return {rect.x, rect.y, rect.z, rect.w}; }

Json ToJson(const Stats::Timing& t) { return {{"mean", t.mean}, {"median", t.median}, {"p99", t.p99}, {"max", t.max}}; }

void AnswerUi(Driver& driver, const Arguments&, Json& answer) {
    const UiListing ui = driver.Ui();
    // Set beforehand, so that an empty list is answered as [] and not left out.
    answer["labels"] = answer["controls"] = Json::array();
    for (const auto& l : ui.labels)
        answer["labels"].push_back(
            {{"path", l.path}, {"text", l.text}, {"rect", ToJson(l.rect)}, {"overflows", l.overflows}});
    for (const auto& c : ui.controls)
        answer["controls"].push_back({{"path", c.path}, {"rect", ToJson(c.rect)}, {"reachable", c.reachable}});
}

void AnswerState(Driver& driver, const Arguments&, Json& answer) {
    const State s = driver.GetState();
    // The index if there is one, else the address, else null.
    const Json scene = s.scene >= 0 ? Json(s.scene) : s.address.empty() ? Json() : Json(s.address);
    answer.update(
        {{"scene", scene}, {"loading", s.loading}, {"time", s.time}, {"timeScale", s.timeScale}, {"faults", s.faults}});
}

void AnswerGet(Driver& driver, const Arguments& arguments, Json& answer) {
    const auto value = driver.Get(arguments.Text(0));
    // A key that is not stored gives null; the command still succeeds.
    answer["value"] = value ? ToJson(*value) : Json();
}

void AnswerEvents(Driver& driver, const Arguments&, Json& answer) {
    answer["events"] = Json::array();
    for (const auto& event : driver.Events()) {
        // Made an object explicitly, since an event without parameters would otherwise show null.
        Json params = Json::object();
        for (const auto& [name, value] : event.params) params[name] = ToJson(value);
        answer["events"].push_back({{"service", event.service}, {"name", event.name}, {"params", params}});
    }
}

void AnswerStats(Driver& driver, const Arguments&, Json& answer) {
    // Empties the figures, so each answer covers the time since the last "stats".
    const Stats s = driver.TakeStats();
    answer.update({{"steps", s.steps},
                   {"logicMs", ToJson(s.logicMs)},
                   {"drawMs", ToJson(s.drawMs)},
                   {"drawCalls", s.drawCalls},
                   {"triangles", s.triangles},
                   {"objects", s.objects},
                   {"residentMiB", s.residentMiB}});
}

struct Command {
    std::string_view name;
    std::string_view usage;  ///< Its words are the arguments; those in brackets are optional.
    // A plain function pointer, to which lambdas without captures convert; that lets the table be
    // constexpr.
    void (*run)(Driver&, const Arguments&, Json& answer);
};

using A = const Arguments&;

// A fallback here matters only for arguments in brackets. A new command needs its usage text
// right, since that decides how many words are let through.
constexpr Command Commands[] = {
    {"wait", "S", [](Driver& d, A a, Json&) { d.Wait(a.Number(0)); }},
    {"await", "NAME [S]", [](Driver& d, A a, Json& out) { out["seconds"] = d.Await(a.Text(0), a.Number(1, 30)); }},
    {"tap", "NAME [COUNT [EVERY]]",
     [](Driver& d, A a, Json&) { d.Tap(a.Text(0), int(a.Number(1, 1)), a.Number(2, 0.15f)); }},
    {"hold", "NAME S", [](Driver& d, A a, Json&) { d.Hold(a.Text(0), a.Number(1)); }},
    {"press", "X Y S", [](Driver& d, A a, Json&) { d.Press(a.Point(0), a.Number(2)); }},
    {"drag", "X1 Y1 X2 Y2 S", [](Driver& d, A a, Json&) { d.Drag(a.Point(0), a.Point(2), a.Number(4)); }},
    {"type", "TEXT", [](Driver& d, A a, Json&) { d.Type(a.Text(0)); }},
    {"walk", "TARGET [S]", [](Driver& d, A a, Json& out) { out["seconds"] = d.Walk(a.Text(0), a.Number(1, 60)); }},
    {"pause", "", [](Driver& d, A, Json&) { d.Pause(); }},
    {"resume", "", [](Driver& d, A, Json&) { d.Resume(); }},
    {"monkey", "S", [](Driver& d, A a, Json&) { d.Monkey(a.Number(0)); }},
    {"ui", "", AnswerUi},
    {"state", "", AnswerState},
    {"get", "KEY", AnswerGet},
    {"events", "", AnswerEvents},
    {"shot", "FILE", [](Driver& d, A a, Json&) { d.Shot(a.Text(0)); }},
    {"strip", "FILE FRAMES EVERY", [](Driver& d, A a, Json&) { d.Strip(a.Text(0), int(a.Number(1)), a.Number(2)); }},
    {"stats", "", AnswerStats},
};

// Needs at least one word, which RunScript() sees to. The words are its own copy, as the command's
// name is taken off the front.
Json Execute(Driver& driver, std::vector<std::string> words) {
    const auto command = std::ranges::find(Commands, words.front(), &Command::name);
    if (command == std::end(Commands)) throw Failure("unknown command " + words.front());
    words.erase(words.begin());
    // "NAME [COUNT [EVERY]]" has three words and two opening brackets, so it takes from one to
    // three arguments.
    const std::size_t most = SplitWords(std::string(command->usage)).size();
    const std::size_t least = most - std::size_t(std::ranges::count(command->usage, '['));
    if (words.size() < least || words.size() > most)
        throw Failure("usage: " + std::string(command->name) + " " + std::string(command->usage));

    Json answer{{"ok", true}};
    command->run(driver, Arguments(std::move(words)), answer);
    return answer;
}

}  // namespace

bool RunScript(Driver& driver, std::istream& commands, std::ostream& answers) {
    bool allDone = true;
    for (std::string line; std::getline(commands, line);) {
        Json answer;
        try {
            const auto words = SplitWords(line);
            // Blank lines and comments get no answer, so answers match commands and not lines.
            if (words.empty()) continue;
            answer = Execute(driver, words);
        } catch (const std::exception& error) {
            // Replaces the answer as a whole, so nothing half filled in by a failed command is
            // sent.
            answer = {{"ok", false}, {"error", error.what()}};
            allDone = false;
        }
        // This is outside the try, so bytes that are not valid UTF-8 are replaced instead of
        // throwing. The flush lets a reader at the other end of a pipe have each answer before it
        // sends the next command.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
    // Comes before the faults are read, so that those raised by pausing count too.
    driver.Pause();
    return allDone && driver.GetState().faults.empty();
}

}  // namespace Drive
