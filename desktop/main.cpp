// Soul Capsule on a desktop.
#include <CLI/CLI.hpp>
#include <iostream>

#include "desktop/Program.h"

// A flag that is left out keeps its option's default, and `runProgram` chooses what to use
// instead. The exit code is 0 once the player has quit and 1 when the game could not start.
int main(int argc, char** argv) {
    desktop::ProgramOptions options;
    const auto setSize = [&](const std::string& text) {
        const auto size = desktop::parseExtent(text);
        // CLI11 catches this during the parse below and reports it as a mistake in the flags.
        if (!size) throw CLI::ValidationError("--size takes a width and a height, as 540x960");
        options.size = *size;
    };

    CLI::App flags("Soul Capsule");
    flags.add_option("--profile", options.profileDir, "The player's folder")->type_name("DIR");
    flags.add_option("--server", options.serverUrl, "Play on this server, not on one of your own")->type_name("URL");
    flags.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
    flags.add_flag("--allow-http", options.allowHttp, "Allow unencrypted HTTP to other machines");
    // Returns from `main` by itself on a bad flag or on --help.
    CLI11_PARSE(flags, argc, argv);

    std::string error;
    if (desktop::runProgram(options, desktop::makeGame, error)) return 0;
    std::cerr << "soul-capsule: " << error << '\n';
    return 1;
}
