// The runner's command line and its run over the scenario files.
#include "app/sim/runner.h"

#include <cerrno>
#include <cstdlib>

#include "app/sim/monkey.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace vm::sim {

namespace fs = std::filesystem;

// mkdtemp replaces the six X's in pattern in place and creates the folder, so pattern then holds
// the real name. On failure path_ stays empty, which tells the caller and the destructor that
// there is no folder.
TempFolder::TempFolder(const char* prefix, const std::string& base) {
    fs::path folder = base.empty() ? fs::temp_directory_path() : fs::path(base);
    std::string pattern = (folder / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!path_.empty()) fs::remove_all(path_, ec);
}

void printUsage(std::ostream& err) {
    err << "usage: vellmora-sim [--store DIR] [--ads none|sim|unfilled] [--net on|off] [--shots DIR] FILE...\n"
           "       vellmora-sim --monkey SEED [--events N | --hours H] [--ads ...] [--net ...] [--out FILE]\n";
}

// Each option takes the next argument as its value, whatever that looks like, so "--events -5"
// reaches the number check instead of being read as an option. A repeated option overwrites its
// earlier value, and the first error ends the parse.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.empty() || a[0] != '-') {
            o.files.push_back(a);
            continue;
        }
        // The chain below depends on this list: its last branches handle --net without naming it,
        // so a new option needs both an entry here and a branch of its own.
        if (a != "--store" && a != "--ads" && a != "--net" && a != "--shots" && a != "--monkey" && a != "--events" &&
            a != "--hours" && a != "--out") {
            error = "unknown option " + a;
            return std::nullopt;
        }
        if (i + 1 == args.size()) {
            error = a + " needs a value";
            return std::nullopt;
        }
        const std::string& v = args[++i];
        // strtoll reports overflow only through errno, hence the reset before the call. A non-zero
        // *end catches trailing text, as in 12x; an empty value leaves *end zero and needs its own
        // test.
        auto whole = [&](long long& n) {
            char* end = nullptr;
            errno = 0;
            n = std::strtoll(v.c_str(), &end, 10);
            if (v.empty() || *end || errno || n < 0) {
                error = a + " takes a whole number, not " + v;
                return false;
            }
            return true;
        };
        long long n = 0;
        if (a == "--monkey" || a == "--events") {
            if (!whole(n)) return std::nullopt;
            if (a == "--monkey") o.monkey = uint64_t(n);
            else o.events = long(n);
        } else if (a == "--hours") {
            char* end = nullptr;
            o.hours = std::strtod(v.c_str(), &end);
            // Written as a negated range so that nan, which strtod accepts and which fails both
            // comparisons, is refused too. The upper limit is 8760 hours.
            if (v.empty() || *end || !(o.hours > 0 && o.hours <= 24 * 365)) {
                error = "--hours takes a number of hours, not " + v;
                return std::nullopt;
            }
        } else if (a == "--out") {
            o.failureOut = v;
        } else if (a == "--store") {
            o.store = v;
        } else if (a == "--shots") {
            o.shots = v;
        } else if (a == "--ads") {
            auto mode = parseAdsMode(v);
            if (!mode) {
                error = "--ads takes none, sim or unfilled, not " + v;
                return std::nullopt;
            }
            o.ads = *mode;
        } else if (v == "on" || v == "off") {
            o.net = v == "on";
        } else {
            error = "--net takes on or off, not " + v;
            return std::nullopt;
        }
    }
    // monkey is an optional, so seed 0 still selects the monkey.
    if (o.monkey && !o.files.empty()) {
        error = "the monkey plays no scenario files";
        return std::nullopt;
    }
    if (!o.monkey && o.files.empty()) {
        error = "no scenario files";
        return std::nullopt;
    }
    return o;
}

namespace {

// temp is declared before scenario, so the scenario and its app are destroyed first and the folder
// is removed after them. With --store, the scripts of one command line share that folder, and each
// starts with what the one before left there.
Tally runOne(const AppDefinition& def, const Script& script, const Options& options, std::ostream& out) {
    std::optional<TempFolder> temp;
    std::string folder = options.store;
    if (folder.empty()) {
        temp.emplace();
        folder = temp->path();
        if (folder.empty()) {
            out << "FAIL " << script.file << ": cannot make a temporary store folder\n";
            return {0, 1};
        }
    } else {
        std::error_code ec;
        fs::create_directories(folder, ec);
    }
    Scenario scenario(def, options, folder, out);
    return scenario.run(script);
}

}  // namespace

Tally runScenarioText(const AppDefinition& def, std::string_view text, const std::string& file,
                      const Options& options, std::ostream& out) {
    return runOne(def, parseScript(text, file), options, out);
}

int runScenarios(const AppDefinition& def, const std::vector<std::string>& args, std::ostream& out,
                 std::ostream& err) {
    std::string error;
    auto options = parseOptions(args, error);
    if (!options) {
        err << "vellmora-sim: " << error << "\n";
        printUsage(err);
        return 2;
    }
    if (options->monkey) return runMonkey(def, *options, out, err);
    Tally total;
    for (const std::string& file : options->files) {
        std::error_code ec;
        std::ifstream in(file, std::ios::binary);
        // On POSIX a directory can open as a stream, so the file type is tested as well. A bad
        // file counts as one failure and the remaining files still run.
        if (!fs::is_regular_file(file, ec) || !in) {
            out << "FAIL " << file << ": cannot read the scenario file\n";
            ++total.failed;
            continue;
        }
        // The extra parentheses keep this from being parsed as a function declaration.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        total += runScenarioText(def, text, file, *options, out);
    }
    out << total.passed << " passed, " << total.failed << " failed\n";
    return total.failed == 0 ? 0 : 1;
}

int runScenarios(const AppDefinition& def, int argc, char** argv, std::ostream& out, std::ostream& err) {
    return runScenarios(def, std::vector<std::string>(argv + 1, argv + argc), out, err);
}

}  // namespace vm::sim
