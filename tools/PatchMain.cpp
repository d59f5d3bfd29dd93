/*
 * Fills PatchOptions from the command line, makes one patch and prints the changed files and the
 * written packs. An exception ends the run with its message on stderr and a failing exit code.
 */
#include "tools/patch/PatchPacker.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv)
{
    CLI::App flags("Turns two compiled content folders into a patch pack, the full pack and Patches.xml.",
                   "hideseek-patch");
    tools::PatchOptions options;
    flags.add_option("--from", options.from, "The content that the last pack left")
        ->required()
        ->check(CLI::ExistingDirectory);
    flags.add_option("--to", options.to, "The content that this pack brings")
        ->required()
        ->check(CLI::ExistingDirectory);
    flags.add_option("--publish", options.publish, "The web server's folder for the packs")->required();
    flags.add_option("--pack", options.pack, "This pack's number, one more than the last")->required();
    flags.add_option("--app-version", options.appVersion, "The application version that the packs are for");
    // Returns from main on bad flags or --help, so MakePatch runs only with both content folders
    // present.
    CLI11_PARSE(flags, argc, argv);
    try {
        // The names are printed once the patch is complete, so a failed run lists no changes.
        const tools::PatchReport report = tools::MakePatch(options);
        for (const std::string& name : report.changed)
            fmt::print("changed {}\n", name);
        fmt::print("wrote {}\n", fmt::join(report.written, ", "));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "hideseek-patch: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
