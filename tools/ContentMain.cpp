/*
 * Reads the folders from the command line, runs one compile and turns its outcome into the exit
 * code. Errors listed in the report and exceptions both go to stderr and end in failure.
 */
#include "tools/content/ContentCompiler.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv)
{
    tools::CompileOptions options;
    CLI::App flags("Compiles the game's content into bundles.", "hideseek-content");
    flags.add_option("--source", options.source, "The content folder")
        ->required()
        ->check(CLI::ExistingDirectory);
    flags.add_option("--output", options.output, "The folder to fill; other files in it are removed")
        ->required();
    flags.add_option("--cache", options.cache, "Where results are kept between runs")->required();
    flags.add_option("--extra", options.extra, "A folder of further sources; may be given again")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(flags, argc, argv);

    try {
        const tools::CompileReport report = tools::CompileContent(options);
        // An error is appended like a path: with the source "content", "panels/Demo.xml:2: no
        // piece" is printed as "content/panels/Demo.xml:2: no piece".
        for (const std::string& error : report.errors)
            fmt::print(stderr, "{}\n", (options.source / error).string());
        return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "hideseek-content: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
