/*
 * Turns a content folder into an output folder in three stages. RunTasks pairs each source with
 * its rule and compiles it on a pool of threads, or takes the result from the cache while its
 * inputs still match. Assemble then sorts the outputs into loose files and bundles on one thread,
 * and checks references once the bundles are filled. WriteOutput makes the folder match that set.
 * Mistakes travel as text in the tasks, not as exceptions, and one of them is enough to keep
 * WriteOutput from running.
 */
#include "tools/content/ContentCompiler.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleManifest.h"
#include "engine/base/Files.h"
#include "engine/host/Device.h"
#include "tools/content/JobCache.h"
#include "tools/content/Rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace tools {
namespace {

namespace fs = std::filesystem;

// One source on its way through the stages. The name picks the rule and the source says where to
// read, so a replacement from an extra folder is compiled by the same rule as the file it
// replaces.
struct Task {
    // Below the folder that it was found in.
    std::string name;
    // The way there from the content folder.
    std::string source;
    JobResult result;
    // Empty while all is well; a text here is what marks the task as failed.
    std::string error;
    // Stays false for a cached result, for a rule without a compile function and for a job that
    // failed.
    bool ran = false;
};

using Bundles = std::map<std::string, BundleFile>;
// By path below the output folder.
using Files = std::map<fs::path, std::string>;

// Results are kept by name, and by where the source came from when an extra folder stands in for it.
std::string CacheKey(const Task& task)
{
    if (task.source == task.name)
        return task.name;
    // Without the hash, a patch would find the result of the file it replaces. That file has not
    // changed, so the result would pass as current and the patch would have no effect.
    return fmt::format("{}.{:016x}", task.name, std::hash<std::string>()(task.source));
}

void RunTask(Task& task, const fs::path& contentFolder, const JobCache& cache)
{
    // The first rule that fits wins, so the order of Rules() matters where two of them overlap.
    const auto rule = std::ranges::find_if(Rules(), [&](const Rule& each) {
        return task.name.starts_with(each.prefix) && task.name.ends_with(each.suffix);
    });
    if (rule == Rules().end())
        Job::FailIn(task.source, 1, "no rule says how to compile this file");
    // Such a file is accepted but makes nothing by itself.
    if (!rule->compile)
        return;

    if (std::optional<JobResult> cached = cache.Load(CacheKey(task));
        cached && Job::IsCurrent(contentFolder, *cached)) {
        task.result = std::move(*cached);
        return;
    }
    Job job(contentFolder, task.source);
    rule->compile(job);
    task.result = job.TakeResult();
    task.ran = true;
    // Not reached when the rule throws, so a failed job is tried, and reported, again in the next
    // run.
    cache.Store(CacheKey(task), task.result);
}

std::vector<Task> RunTasks(const CompileOptions& options)
{
    std::vector<Task> tasks;
    for (const std::string& name : Job(options.source, "").List(""))
        tasks.push_back({.name = name, .source = name});
    for (const fs::path& extra : options.extra)
        for (const std::string& name : Job(extra, "").List("")) {
            // Jobs join this path to the content folder. With "game/content" and the extra folder
            // "game/patch", the file "a.xml" becomes "../patch/a.xml".
            const fs::path source = fs::relative(extra / name, options.source);
            // A replacement changes the source alone. Folders are visited in order, so the last
            // one to hold the name wins.
            if (const auto same = std::ranges::find(tasks, name, &Task::name); same != tasks.end())
                same->source = source;
            else
                tasks.push_back({.name = name, .source = source});
        }

    const JobCache cache(options.cache);
    // Hands each index to one thread. That, and a vector that does not grow meanwhile, lets the
    // threads write to their tasks without a lock.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index; (index = next++) < tasks.size();) {
            Task& task = tasks[index];
            // An exception that left the thread's function would end the program. AuthoringError
            // has to be caught first, because it is a std::exception too but already names its
            // file and line.
            try {
                RunTask(task, options.source, cache);
            } catch (const AuthoringError& error) {
                task.error = error.what();
            } catch (const std::exception& error) {
                task.error = fmt::format("{}:1: {}", task.source, error.what());
            }
        }
    };
    // hardware_concurrency may give 0 when the number is not known.
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    std::ranges::generate(workers, [&] { return std::jthread(work); });
    // Destroying a jthread joins it, so the tasks are complete before they are returned.
    workers.clear();
    return tasks;
}

// Several sources may ask for the same asset, as long as they agree on it.
void AddToBundle(Task& task, JobResult::Output& output, Bundles& bundles)
{
    BundleFile& bundle = bundles[output.bundle];
    bundle.name = output.bundle;
    // Name and format together identify an entry, so one name may occur once in each of several
    // formats.
    const auto twin = std::ranges::find_if(bundle.entries, [&](const BundleFile::Entry& entry) {
        return entry.name == output.name && entry.format == output.format;
    });
    if (twin == bundle.entries.end())
        bundle.entries.push_back({output.name, output.format, std::move(output.bytes)});
    else if (twin->bytes != output.bytes)
        task.error =
            fmt::format("{}:1: another source also makes {}:{}", task.source, bundle.name, output.name);
}

void LinkReferences(Task& task, const JobResult::Output& output, const fs::path& contentFolder,
                    Bundles& bundles)
{
    for (const std::string& reference : output.references) {
        // "models/a.bundle:Shade" splits into "models/a.bundle" and "Shade". Without a colon the
        // whole text is the bundle and the asset is empty; the std::min below keeps substr within
        // range.
        const std::string needed = reference.substr(0, reference.find(':'));
        const std::string asset = reference.substr(std::min(needed.size() + 1, reference.size()));
        const auto bundle = bundles.find(needed);
        if (bundle == bundles.end() ||
            std::ranges::count(bundle->second.entries, asset, &BundleFile::Entry::name) == 0) {
            const std::string text = ReadFile(contentFolder / task.source).value_or("");
            const std::string_view before = std::string_view(text).substr(0, text.find(asset) + 1);
            task.error = fmt::format("{}:{}: there is no asset {}", task.source,
                                     1 + std::ranges::count(before, '\n'), reference);
            return;
        }
        // A bundle lists neither itself nor the built-in one, and names each other bundle once, in
        // the order of first use.
        std::vector<std::string>& dependencies = bundles[output.bundle].dependencies;
        if (needed != output.bundle && needed != AssetLibrary::BuiltInName &&
            std::ranges::count(dependencies, needed) == 0)
            dependencies.push_back(needed);
    }
}

void AddBundleFiles(const Bundles& bundles, Files& files)
{
    const std::string platform(PlatformFolder(Platform::Linux));
    BundleManifest::Dependencies dependencies;
    for (const auto& [name, bundle] : bundles) {
        // The built-in bundle lies beside the platform's folder and is left out of the manifest.
        if (name == AssetLibrary::BuiltInName) {
            files[name] = bundle.Serialize();
        } else {
            files[fs::path(platform) / name] = bundle.Serialize();
            dependencies[name] = bundle.dependencies;
        }
    }
    const BundleFile::Entry manifest{BundleManifest::AssetName, BundleManifest::Format,
                                     BundleManifest(std::move(dependencies)).Serialize()};
    // The manifest is itself a bundle, named after the folder that it lies in.
    files[fs::path(platform) / platform] = BundleFile{.name = platform, .entries = {manifest}}.Serialize();
}

Files Assemble(std::vector<Task>& tasks, const fs::path& contentFolder)
{
    Files files;
    Bundles bundles;
    for (Task& task : tasks)
        for (JobResult::Output& output : task.result.outputs)
            if (output.bundle.empty())
                files[output.name] = std::move(output.bytes);
            else
                AddToBundle(task, output, bundles);
    // Needs a loop of its own, since a source may refer to an asset that a later task adds.
    for (Task& task : tasks)
        for (const JobResult::Output& output : task.result.outputs)
            LinkReferences(task, output, contentFolder, bundles);
    // Comes last because serializing fixes the dependencies that LinkReferences collects.
    AddBundleFiles(bundles, files);
    return files;
}

int WriteOutput(const Files& files, const fs::path& folder)
{
    for (const std::string& existing : Job(folder, "").List(""))
        if (!files.contains(existing))
            fs::remove(folder / existing);

    int written = 0;
    for (const auto& [path, bytes] : files) {
        // A missing file compares unequal to any bytes, so it is written as well; files that
        // already match are not touched.
        if (ReadFile(folder / path) != bytes) {
            WriteFileAtomically(folder / path, bytes, Durability::Cached);
            ++written;
        }
    }
    return written;
}

} // namespace

CompileReport CompileContent(const CompileOptions& options)
{
    std::vector<Task> tasks = RunTasks(options);
    const auto failed = [](const Task& task) { return !task.error.empty(); };
    // After a failed job, everything that refers to its assets would be reported too.
    const Files files = std::ranges::any_of(tasks, failed) ? Files() : Assemble(tasks, options.source);

    CompileReport report;
    // Assemble can add errors of its own, so the tasks are looked through again.
    for (const Task& task : tasks) {
        report.jobsRun += task.ran;
        if (failed(task))
            report.errors.push_back(task.error);
    }
    // After a failed job the set of files is empty, and WriteOutput would then delete the earlier
    // output.
    if (report.errors.empty())
        report.filesWritten = WriteOutput(files, options.output);
    return report;
}

} // namespace tools
