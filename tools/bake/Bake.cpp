/*
 * Turns a content folder into the files the game ships with or downloads, doing again only what
 * has changed. Recipe scripts and plain files are gathered as jobs, each output name is given to
 * one job, and the jobs that are due run on several threads. A ledger from the last bake tells
 * which recipes and outputs are still current, and it is saved before and after the work. Errors
 * are collected in the report, so one bad source does not stop the others.
 */
#include "tools/bake/Bake.h"

#include "tools/bake/Ledger.h"
#include "tools/bake/Master.h"
#include "tools/bake/Picture.h"
#include "tools/bake/Placement.h"
#include "tools/bake/Sound.h"

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr const char* kLedger = "bake.ledger";
constexpr const char* kDownloadManifest = "download/main.manifest";
constexpr const char* kBundledManifest = "bundle/release/main.manifest";

// Hands out the indices 0 to count - 1 through one shared counter and returns when all are done,
// because the threads are joined as the vector is destroyed. The counter is declared first and so
// outlives them. Three items on eight cores start three threads, and hardware_concurrency may
// return 0, hence the minimum of one. An exception that left work would end the program, so
// callers wrap theirs in attempt.
void inParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    while (workers.size() < std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()))) {
        workers.emplace_back([&] {
            for (size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
}

// Files that are copied as they are.
std::vector<Job> copyJobs(const std::string& contentFolder) {
    std::vector<Job> jobs;
    const auto copy = [&](const std::string& source, const std::string& name) {
        jobs.push_back(textJob(source, name, readFile(contentFolder + "/" + source)));
    };
    // Below its own lines, so that an error still names the line of the card's text.
    const std::vector<std::string> cards = listFiles(contentFolder + "/cards", ".lua");
    const std::string cardHelpers = cards.empty() ? "" : readFile(contentFolder + "/lib/card_script.lua");
    for (const std::string& file : cards) {
        jobs.push_back(textJob("cards/" + file, "script/" + file,
                               readFile(contentFolder + "/cards/" + file) + "\n" + cardHelpers));
    }
    for (const std::string& file : listFiles(contentFolder + "/stories", ".lua")) {
        const std::string name = fs::path(file).filename();
        // Only the file name is kept, so two stories of the same name in different folders would
        // claim one output, which claimOutputs reports.
        copy("stories/" + file, (name.starts_with("traning_") ? "script/traning_story/" : "script/story/") + name);
    }
    for (const std::string& file : listFiles(contentFolder + "/site")) {
        copy("site/" + file, "site/" + file);
    }
    return jobs;
}

std::string downloadManifest(const Ledger& ledger) {
    constexpr std::string_view kFolder = "download/";
    rapidjson::StringBuffer assets;
    rapidjson::Writer<rapidjson::StringBuffer> writer(assets);
    writer.StartObject();
    for (const auto& [path, output] : ledger.outputs) {
        if (path.starts_with(kFolder)) {
            // Names in the manifest are relative to the download folder.
            writer.Key(path.c_str() + kFolder.size());
            writer.StartObject();
            writer.Key("sha256");
            writer.String(output.sha256.c_str());
            writer.Key("size");
            writer.Uint64(output.size);
            writer.EndObject();
        }
    }
    writer.EndObject();
    // The version is the first 16 characters of the hash over the asset list, so a changed name,
    // hash or size gives a new version.
    return fmt::format(R"({{"version":"{:.16}","assets":{}}})", sha256(assets.GetString()), assets.GetString());
}

// Carries out one bake; run is meant to be called once per object. m_jobs points into
// m_ledger.recipes and m_otherJobs, so neither may change after the gathering.
class Bakery {
public:
    Bakery(const std::string& contentFolder, const std::string& outFolder)
        : m_content(contentFolder), m_out(outFolder + "/"), m_last(Ledger::load(m_out + kLedger)) {
        // Only the outputs are carried over. Recipes are entered again as they are gathered, so
        // one whose script is gone or fails drops out of the ledger.
        m_ledger.outputs = m_last.outputs;
    }

    Report run(const Progress& progress) {
        gatherRecipes();
        gatherOtherJobs();
        // A source that failed has not said what it makes, so nothing can be called missing or stale.
        const bool complete = m_report.errors.empty();
        // Names claimed twice add errors here, after complete was set, so they do not hold back
        // the removal of stale files.
        std::vector<const Job*> due = claimOutputs();
        if (complete) {
            checkNeeds();
            removeStale();
        }
        if (!due.empty()) {
            forget(due);
            makeAll(due, progress);
        }
        // Written even after errors, and lists only the outputs that the ledger holds by now.
        writeFile(m_out + kDownloadManifest, downloadManifest(m_ledger));
        writeFile(m_out + kBundledManifest, R"({"version":"","assets":{}})");
        m_ledger.save(m_out + kLedger);
        // Threads report in any order; sorting makes the list the same from run to run.
        std::ranges::sort(m_report.errors);
        return m_report;
    }

private:
    // Turns an exception into a line of the report. If work was holding m_mutex, unwinding has
    // released it before the handler locks it again.
    void attempt(const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& error) {
            const std::lock_guard lock(m_mutex);
            m_report.errors.emplace_back(error.what());
        }
    }

    void gatherRecipes() {
        std::vector<std::string> files;
        for (const std::string folder : {"motions", "art", "layouts", "sound"}) {
            for (const std::string& file : listFiles(m_content + "/" + folder, ".lua")) {
                files.push_back(folder + "/" + file);
            }
        }
        inParallel(files.size(), [&](size_t index) {
            attempt([&] {
                const std::string& file = files[index];
                const auto last = m_last.recipes.find(file);
                // An unchanged recipe is taken over from the last bake without running its script.
                const bool unchanged = last != m_last.recipes.end() && isCurrent(last->second);
                Recipe recipe = unchanged ? last->second : runRecipe(m_content, file);
                checkNames(recipe);
                // The lock covers only the entry in the ledger, so the scripts themselves run side
                // by side.
                const std::lock_guard lock(m_mutex);
                m_ledger.recipes[file] = std::move(recipe);
            });
        });
        // Pointers are taken only now, when all workers have finished and the recipes stay put.
        for (const auto& [file, recipe] : m_ledger.recipes) {
            for (const Job& job : recipe.jobs) {
                m_jobs.push_back(&job);
            }
        }
    }

    // Calls assetPath only for the error it throws on a bad name, and adds the job's source to the
    // message. Checked here, a bad name costs one recipe; in claimOutputs, outside attempt, it
    // would end the whole bake.
    static void checkNames(const Recipe& recipe) {
        for (const Job& job : recipe.jobs) {
            try {
                std::ranges::for_each(job.names, assetPath);
                std::ranges::for_each(job.needs, assetPath);
            } catch (const Error& error) {
                throw Error(job.source + ": " + error.what());
            }
        }
    }

    void gatherOtherJobs() {
        const auto add = [&](std::vector<Job> jobs) { std::ranges::move(jobs, std::back_inserter(m_otherJobs)); };
        // Each group has its own attempt, so a failure in one still leaves the jobs of the others.
        attempt([&] { add({typefaceJob(), masterJob(m_content)}); });
        attempt([&] { add(copyJobs(m_content)); });
        attempt([&] { add(soundJobs(m_content)); });
        // The vector has stopped growing; growth would move the jobs and leave these pointers
        // dangling.
        for (const Job& job : m_otherJobs) {
            m_jobs.push_back(&job);
        }
    }

    // A recipe is current when each input exists with its old hash and each output is still in
    // place. An edited or deleted input, or a lost output, makes the script run again.
    bool isCurrent(const Recipe& recipe) const {
        const auto isUnchanged = [&](const auto& input) {
            const std::string path = m_content + "/" + input.first;
            return fs::exists(path) && sha256(readFile(path)) == input.second;
        };
        return std::ranges::all_of(recipe.inputs, isUnchanged) &&
               std::ranges::all_of(recipe.jobs, [&](const Job& job) { return isCurrent(job); });
    }

    // Compares the fingerprint and the size on disk, without reading the file. For a missing file,
    // file_size sets the error code and returns the largest value, which matches no recorded size.
    bool isCurrent(const Job& job) const {
        return std::ranges::all_of(job.names, [&](const std::string& name) {
            const auto last = m_last.outputs.find(outputPath(name, job.bundled));
            std::error_code missing;
            return last != m_last.outputs.end() && last->second.fingerprint == job.fingerprint &&
                   fs::file_size(m_out + last->first, missing) == last->second.size;
        });
    }

    // Gives each name to one job, and returns the jobs that have to run.
    std::vector<const Job*> claimOutputs() {
        std::vector<const Job*> due;
        for (const Job* job : m_jobs) {
            const auto claim = [&](const std::string& name) {
                // The first job to claim a name keeps it; emplace leaves the entry alone and
                // returns that job for the message.
                const auto [maker, isFirst] = m_makers.emplace(assetPath(name), job);
                if (!isFirst) {
                    m_report.errors.push_back(
                        fmt::format("{}: {} is also made by {}", job->source, name, maker->second->source));
                }
                return isFirst;
            };
            // Stops at the first name that is taken, and the job is then neither run nor counted
            // as kept.
            if (!std::ranges::all_of(job->names, claim)) {
                continue;
            }
            // A job without a make function counts as kept. For a recipe taken over from the last
            // bake, isCurrent has already checked the outputs.
            if (!job->make || isCurrent(*job)) {
                m_report.kept += job->names.size();
            } else {
                due.push_back(job);
            }
        }
        // Slow jobs go first, so that none of them starts last and keeps a single thread busy at
        // the end.
        std::ranges::stable_partition(due, &Job::slow);
        return due;
    }

    // Needs the complete list of makers, so it runs after claimOutputs. A bundled job may only
    // need things that are bundled too, since a download may not be there yet.
    void checkNeeds() {
        for (const Job* job : m_jobs) {
            for (const std::string& name : job->needs) {
                const auto maker = m_makers.find(assetPath(name));
                if (maker == m_makers.end()) {
                    m_report.errors.push_back(fmt::format("{}: nothing makes {}", job->source, name));
                } else if (job->bundled && !maker->second->bundled) {
                    m_report.errors.push_back(fmt::format("{}: ships with the game, but its {} (from {}) does not",
                                                          job->source, name, maker->second->source));
                }
            }
        }
    }

    void removeStale() {
        // No job makes the manifests, so they are listed by hand or they would be deleted as
        // stale.
        std::set<std::string> wanted{kDownloadManifest, kBundledManifest};
        for (const Job* job : m_jobs) {
            for (const std::string& name : job->names) {
                wanted.insert(outputPath(name, job->bundled));
            }
        }
        // The ledger is cleared along with the folders, so the download manifest does not list a
        // removed file.
        std::erase_if(m_ledger.outputs, [&](const auto& output) { return !wanted.contains(output.first); });
        for (const std::string folder : {"bundle/", "download/", "site/"}) {
            for (const std::string& file : listFiles(m_out + folder)) {
                if (!wanted.contains(folder + file)) {
                    // Returns true only if a file was deleted, which adds one to the count.
                    m_report.removed += fs::remove(m_out + folder + file);
                }
            }
        }
    }

    // Saved before any file is replaced, so that an interrupted bake leaves none described wrongly.
    void forget(const std::vector<const Job*>& due) {
        for (const Job* job : due) {
            for (const std::string& name : job->names) {
                m_ledger.outputs.erase(outputPath(name, job->bundled));
            }
        }
        m_ledger.save(m_out + kLedger);
    }

    void makeAll(const std::vector<const Job*>& due, const Progress& progress) {
        size_t done = 0;
        inParallel(due.size(), [&](size_t index) {
            // Takes m_mutex itself on failure, so it has to finish before the next line locks the
            // mutex. A failed job still counts as done in the progress.
            attempt([&] { make(*due[index]); });
            const std::lock_guard lock(m_mutex);
            if (progress) {
                // Called under the lock, so calls never overlap and the count rises by one each
                // time.
                progress(++done, due.size());
            }
        });
    }

    void make(const Job& job) {
        const std::vector<std::string> files = job.make();
        for (size_t index = 0; index < job.names.size(); ++index) {
            const std::string path = outputPath(job.names[index], job.bundled);
            // Throws if the job returned fewer files than it has names; those already written stay
            // recorded.
            const std::string& bytes = files.at(index);
            writeFile(m_out + path, bytes);
            Ledger::Output output{job.fingerprint, sha256(bytes), bytes.size()};
            const std::lock_guard lock(m_mutex);
            // Entered only after the file is written, so a failed write leaves no entry behind.
            m_ledger.outputs[path] = std::move(output);
            ++m_report.made;
        }
    }

    const std::string m_content;
    const std::string m_out;
    // Never changed after loading, so the threads read it without a lock.
    const Ledger m_last;
    Ledger m_ledger;
    std::vector<Job> m_otherJobs;
    std::vector<const Job*> m_jobs;
    std::map<std::string, const Job*> m_makers;
    // Guards m_ledger and m_report while threads are running.
    std::mutex m_mutex;
    Report m_report;
};

}  // namespace

// Errors that escape the bakery, such as a manifest that cannot be written, come back as a report
// with that single error, so the caller need not catch them.
Report bakeAll(const std::string& contentFolder, const std::string& outFolder, const Progress& progress) {
    try {
        if (!fs::is_directory(contentFolder)) {
            throw Error(contentFolder + ": there is no such folder");
        }
        return Bakery(contentFolder, outFolder).run(progress);
    } catch (const std::exception& error) {
        return {.errors = {error.what()}};
    }
}

}  // namespace bake
