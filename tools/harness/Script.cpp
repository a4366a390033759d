/*
 * Reads a script line by line, splits each line into words and passes the command to the game that
 * the Script owns, or to the random player that works on that same game. Arguments are taken one
 * after another from the line's Words object, so the order of the reads matters. Failures travel
 * as std::runtime_error, to which run adds the line's number and text, and the first one ends the
 * script. Missing assets are checked after the last line has run.
 */
#include "tools/harness/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>

const char* const Script::kHelp = R"(Commands, one a line. Positions are design units from the bottom left.
  set KEY TEXT        before launch: a saved player value
  launch              start the game
  wait SECONDS        let game time pass
  away SECONDS        go to the background for this long, as when minimised, and come back
  tap X Y             touch a place
  tap FRAME           touch the topmost visible node that shows this sprite frame
  down X Y, move X Y, up X Y
                      one finger, step by step
  back                the back key
  get KEY             print a saved value as KEY=value
  texts               print every visible label
  shot FILE.png       save a picture of the screen
  open map, open machine N, open bonus N COUNT, open digits
                      go to a screen; bonus is machine N's mini-game with COUNT bonus symbols
  monkey SECONDS      play at random from the seed
Lines that begin with # are comments. The exit status is 0 only when every command worked and no asset was missing.)";

// The rest of one line.
class Script::Words {
public:
    // Cuts trailing blanks and the carriage return of a Windows line end. On a line of blanks
    // find_last_not_of gives npos, npos + 1 wraps to 0, and the stream stays empty.
    explicit Words(const std::string& line) { m_stream.str(line.substr(0, line.find_last_not_of(" \t\r") + 1)); }

    // Skips blanks first, since eof turns true only once a read has run into the end.
    bool atEnd() { return (m_stream >> std::ws).eof(); }

    std::string word() {
        std::string text;
        if (!(m_stream >> text)) throw std::runtime_error("too few arguments");
        return text;
    }

    // May hold blanks, or be empty.
    std::string rest() {
        // At the end of the line getline fails without throwing and text stays empty, so "set KEY"
        // alone saves an empty value.
        std::string text;
        std::getline(m_stream >> std::ws, text);
        return text;
    }

    template <class Number>
    static Number toNumber(const std::string& text) {
        Number value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character that does not fit, so "12x" yields 12 and is
        // caught only by comparing end. It also accepts "inf" and "nan", which isfinite refuses.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
            throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
        }
        return value;
    }

    template <class Number>
    Number amount() {
        constexpr Number kLargest = 10'000'000;  // As seconds, still a number of frames that an int holds.
        const auto value = toNumber<Number>(word());
        // Both ends are allowed, so "wait 0" is valid. NaN would pass both comparisons, but
        // toNumber has already refused it.
        if (value < 0 || value > kLargest) throw std::runtime_error(fmt::format("{} is out of range", value));
        return value;
    }

    // Braces evaluate from left to right, so X is read before Y. Function arguments in parentheses
    // would have no such order.
    engine::Vec2 point() { return {toNumber<float>(word()), toNumber<float>(word())}; }

private:
    std::istringstream m_stream;
};

// The monkey keeps a reference to m_game, which must therefore stay declared before it in the
// class. The output stream has to outlive the Script.
Script::Script(const HarnessOptions& options, std::ostream& output)
    : m_game(options), m_monkey(m_game, options.seed), m_output(output) {}

void Script::run(std::istream& lines) {
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank lines and comments count too, so the number in an error matches the one in an
        // editor.
        ++number;
        try {
            runLine(Words(line));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
        m_output.flush();
    }
    if (const auto missing = m_game.missingAssets(); !missing.empty()) {
        throw std::runtime_error(fmt::format("missing or unusable assets: {}", fmt::join(missing, ", ")));
    }
}

// tap and open take the same Words by reference, so that the check at the end sees what they left
// unread.
void Script::runLine(Words words) {
    if (words.atEnd()) return;
    const std::string command = words.word();
    if (command.starts_with('#')) return;

    if (command == "set") {
        const std::string key = words.word();
        m_game.set(key, words.rest());
    } else if (command == "get") {
        const std::string key = words.word();
        m_output << key << '=' << m_game.get(key) << '\n';
    } else if (command == "launch") {
        m_game.launch();
    } else if (command == "wait") {
        m_game.wait(words.amount<double>());
    } else if (command == "away") {
        m_game.away(words.amount<double>());
    } else if (command == "tap") {
        tap(words);
    } else if (command == "down") {
        m_game.down(words.point());
    } else if (command == "move") {
        m_game.move(words.point());
    } else if (command == "up") {
        m_game.up(words.point());
    } else if (command == "back") {
        m_game.back();
    } else if (command == "texts") {
        printTexts();
    } else if (command == "shot") {
        m_game.shot(words.rest());
    } else if (command == "open") {
        open(words);
    } else if (command == "monkey") {
        m_monkey.play(words.amount<double>());
    } else {
        throw std::runtime_error("no such command");
    }
    // This runs after the command has done its work: "launch now" starts the game and then fails.
    if (!words.atEnd()) throw std::runtime_error("too many arguments");
}

void Script::tap(Words& words) {
    const std::string first = words.word();
    // The number of words decides: one is a frame name, even if it looks like a number, and more
    // are a position.
    if (words.atEnd()) {
        m_game.tap(first);
    } else {
        m_game.tap(engine::Vec2{Words::toNumber<float>(first), Words::toNumber<float>(words.word())});
    }
}

void Script::open(Words& words) {
    const std::string screen = words.word();
    if (screen == "map") {
        m_game.openMap();
        // A script that asks for the map should get it with any seed.
        m_game.closePosterIfShown();
    } else if (screen == "machine") {
        m_game.openMachine(words.amount<int>());
    } else if (screen == "bonus") {
        // Read in a statement of its own, because two amount calls within one argument list could
        // run in either order and swap machine and count.
        const int machine = words.amount<int>();
        m_game.openBonus(machine, words.amount<int>());
    } else if (screen == "digits") {
        m_game.openDigits();
    } else {
        throw std::runtime_error("no such screen");
    }
}

void Script::printTexts() {
    for (std::string text : m_game.texts()) {
        // Keeps each label on one line of output; text is a copy, so the change stays here.
        std::ranges::replace(text, '\n', ' ');
        m_output << text << '\n';
    }
}
