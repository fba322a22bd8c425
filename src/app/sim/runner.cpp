// The runner's command line and its run over the scenario files.
#include "app/sim/runner.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace vm::sim {

namespace fs = std::filesystem;

void printUsage(std::ostream& err) {
    err << "usage: vellmora-sim [--store DIR] [--ads none|sim|unfilled] [--net on|off] [--shots DIR] FILE...\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.empty() || a[0] != '-') {
            o.files.push_back(a);
            continue;
        }
        if (a != "--store" && a != "--ads" && a != "--net" && a != "--shots") {
            error = "unknown option " + a;
            return std::nullopt;
        }
        if (i + 1 == args.size()) {
            error = a + " needs a value";
            return std::nullopt;
        }
        const std::string& v = args[++i];
        if (a == "--store") {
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
    if (o.files.empty()) {
        error = "no scenario files";
        return std::nullopt;
    }
    return o;
}

namespace {

// A new empty folder for one scenario's stores, removed when it ends.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "vellmora-sim-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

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
    Tally total;
    for (const std::string& file : options->files) {
        std::error_code ec;
        std::ifstream in(file, std::ios::binary);
        if (!fs::is_regular_file(file, ec) || !in) {
            out << "FAIL " << file << ": cannot read the scenario file\n";
            ++total.failed;
            continue;
        }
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
