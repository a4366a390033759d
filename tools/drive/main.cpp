/*
 * Reads the options and a script from the command line and lets Script run the commands, writing
 * to standard output. A standard exception on the way becomes one message on standard error and a
 * failing exit code.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "platform/desktop/sizeOption.h"
#include "tools/harness/Script.h"

int main(int argc, char** argv) try {
    HarnessOptions options;
    std::string scriptFile;

    CLI::App command("Runs the real game without a window, on a stepped clock, from a script.");
    command.footer(Script::kHelp);
    command.add_option("--data", options.dataFolder, "The writable folder (default: a fresh temporary one)")
        ->type_name("DIR");
    command.add_option("--seed", options.seed, "The same seed and script give the same output (default: 1)")
        ->type_name("N");
    addSizeOption(command, options.windowSize);
    command.add_option("SCRIPT", scriptFile, "The commands; - reads standard input")->required()->type_name("");
    CLI11_PARSE(command, argc, argv);

    std::ifstream file;
    if (scriptFile != "-") {
        file.open(scriptFile);
        // peek() tries a real read, so a name that opens but cannot be read fails here too; an
        // empty file just sets the end flag and is accepted.
        if (file.peek(); file.fail()) throw std::runtime_error("cannot read \"" + scriptFile + "\"");
    }
    Script(options, std::cout).run(file.is_open() ? file : std::cin);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "roamwell-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
