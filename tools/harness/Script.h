#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "tools/harness/Harness.h"
#include "tools/harness/Monkey.h"

// Runs a text of commands, one a line, on the game.
class Script {
public:
    static const char* const kHelp;

    Script(const HarnessOptions& options, std::ostream& output);

    // Throws std::runtime_error at the first command that fails, and at the end if an asset was missing.
    void run(std::istream& lines);

private:
    class Words;

    void runLine(Words words);
    void tap(Words& words);
    void open(Words& words);
    void printTexts();

    Harness m_game;
    Monkey m_monkey;
    std::ostream& m_output;
};
