/*
 * Keeps the ledger as text: a heading, entries that each open with a word for their kind, and a
 * closing "end". Loading relies on the order in which saving writes, since an input or job belongs
 * to the latest recipe above it, and a "makes" or "needs" to the latest job. An entry that cannot
 * be read discards the whole ledger rather than leaving half of one.
 */
#include "tools/bake/Ledger.h"

#include <fstream>
#include <iomanip>
#include <sstream>

namespace bake {
namespace {

// Raise the number when the bake makes different bytes from the same content.
constexpr std::string_view kHeading = "ledger 1";

// `recipe` carries the open recipe from one call to the next. It points into a std::map, whose
// elements stay put while others are added.
bool readEntry(std::istream& in, const std::string& kind, Ledger& ledger, Recipe*& recipe) {
    std::string name;
    in >> std::quoted(name);
    if (kind == "output") {
        Ledger::Output& output = ledger.outputs[name];
        in >> std::quoted(output.fingerprint) >> output.sha256 >> output.size;
    } else if (kind == "recipe") {
        recipe = &ledger.recipes[name];
    } else if (recipe && kind == "input") {
        in >> recipe->inputs[name];
    } else if (recipe && kind == "job") {
        Job& job = recipe->jobs.emplace_back(Job{.source = name});
        in >> std::quoted(job.fingerprint) >> job.bundled;
    } else if (recipe && !recipe->jobs.empty() && (kind == "makes" || kind == "needs")) {
        (kind == "makes" ? recipe->jobs.back().names : recipe->jobs.back().needs).push_back(name);
    } else {
        // Also reached when an entry comes before the recipe or job it belongs to.
        return false;
    }
    return !in.fail();
}

void writeJob(std::ostream& out, const Job& job) {
    // Quoting lets a text with spaces, or an empty one, come back as one value.
    out << "job " << std::quoted(job.source) << ' ' << std::quoted(job.fingerprint) << ' ' << job.bundled << '\n';
    for (const std::string& name : job.names) {
        out << "makes " << std::quoted(name) << '\n';
    }
    for (const std::string& name : job.needs) {
        out << "needs " << std::quoted(name) << '\n';
    }
}

}  // namespace

Ledger Ledger::load(const std::string& path) {
    std::ifstream in(path);
    std::string word;
    if (!std::getline(in, word) || word != kHeading) {
        return {};
    }
    Ledger ledger;
    Recipe* recipe = nullptr;
    while (in >> word && word != "end" && readEntry(in, word, ledger, recipe)) {
    }
    // A file cut short ends on some other word.
    return word == "end" ? ledger : Ledger();
}

void Ledger::save(const std::string& path) const {
    std::ostringstream out;
    out << kHeading << '\n';
    for (const auto& [name, output] : outputs) {
        out << "output " << std::quoted(name) << ' ' << std::quoted(output.fingerprint) << ' ' << output.sha256 << ' '
            << output.size << '\n';
    }
    for (const auto& [file, recipe] : recipes) {
        out << "recipe " << std::quoted(file) << '\n';
        for (const auto& [input, hash] : recipe.inputs) {
            out << "input " << std::quoted(input) << ' ' << hash << '\n';
        }
        for (const Job& job : recipe.jobs) {
            writeJob(out, job);
        }
    }
    out << "end\n";
    writeFile(path, out.view());
}

}  // namespace bake
