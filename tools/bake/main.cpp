/*
 * Reads the two folders from the command line, passes them to bakeAll() with a progress callback,
 * and turns its report into messages and an exit status.
 */
#include "tools/bake/Bake.h"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

// A terminal gets one line that counts up; a log gets a line at each quarter.
void showProgress(size_t done, size_t total) {
    if (isatty(STDOUT_FILENO)) {
        // The carriage return overwrites the previous count, and the last call clears the line for
        // the summary.
        std::printf(done < total ? "\rBaking %zu/%zu" : "\r\033[K", done, total);
    } else if (total >= 100 && done % (total / 4) == 0) {
        std::printf("Baking %zu/%zu\n", done, total);
    }
    // A line without a newline would otherwise stay in the buffer.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    std::string contentFolder;
    std::string outFolder;
    CLI::App app("Turns the content sources into the game's assets, redoing only what changed.");
    app.add_option("--content", contentFolder, "The content folder")->required();
    app.add_option("--out", outFolder, "Where bundle/, download/ and site/ go")->required();
    CLI11_PARSE(app, argc, argv);

    const bake::Report report = bake::bakeAll(contentFolder, outFolder, showProgress);
    for (const std::string& error : report.errors) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
    }
    std::printf("Assets: %zu baked, %zu up to date, %zu removed\n", report.made, report.kept, report.removed);
    return report.errors.empty() ? 0 : 1;
}
