// Number texts against the C library on the same inputs, with the ratios printed
// at the end: parsing against strtold_l, currency formatting against snprintf.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "numtext/number_text.h"

namespace {

const TRegionalSettings PointSettings = {".", ",", "$", 0, 1};

// Prices and quantities as users type them: 0..2 decimals, now and then an exponent.
std::vector<std::string> RealisticTexts() {
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> whole(0, 99999);
    std::uniform_int_distribution<int> shape(0, 9);
    std::vector<std::string> texts;
    texts.reserve(10000);
    while (texts.size() < 10000) {
        std::string text = std::to_string(whole(random) % (shape(random) < 5 ? 100 : 100000));
        const int kind = shape(random);
        if (kind >= 7) text += "." + std::to_string(10 + whole(random) % 90);
        else if (kind >= 4) text += "." + std::to_string(whole(random) % 10);
        if (kind == 9) text += "e" + std::to_string(whole(random) % 5);
        texts.push_back(text);
    }
    return texts;
}

const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts = RealisticTexts();
    return texts;
}

const std::vector<long double>& Values() {
    static const std::vector<long double> values = [] {
        std::vector<long double> parsed;
        for (const std::string& text : Texts()) parsed.push_back(ParseNumberText(text, PointSettings));
        return parsed;
    }();
    return values;
}

void ParseOurs(benchmark::State& state) {
    while (state.KeepRunning()) {
        for (const std::string& text : Texts()) benchmark::DoNotOptimize(ParseNumberText(text, PointSettings));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Texts().size()));
}

void ParseStrtold(benchmark::State& state) {
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    while (state.KeepRunning()) {
        for (const std::string& text : Texts()) benchmark::DoNotOptimize(strtold_l(text.c_str(), nullptr, c));
    }
    freelocale(c);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Texts().size()));
}

void FormatOurs(benchmark::State& state) {
    while (state.KeepRunning()) {
        for (const long double value : Values()) {
            benchmark::DoNotOptimize(FormatNumberText(value, NumberTextStyle::Currency, 6, 2, PointSettings));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Values().size()));
}

void FormatSnprintf(benchmark::State& state) {
    char buffer[64];
    while (state.KeepRunning()) {
        for (const long double value : Values()) {
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.18Le", value));
            benchmark::DoNotOptimize(std::string(buffer));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Values().size()));
}

BENCHMARK(ParseOurs);
BENCHMARK(ParseStrtold);
BENCHMARK(FormatOurs);
BENCHMARK(FormatSnprintf);

// Keeps each benchmark's time per iteration (the median, with repetitions) so
// the ratios can be printed.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> Times;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            Times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [&](const char* peer, const char* ours) {
        if (!reporter.Times.count(peer) || !reporter.Times.count(ours)) return;
        std::printf("%s / %s throughput: %.2fx\n", ours, peer, reporter.Times[peer] / reporter.Times[ours]);
    };
    ratio("ParseStrtold", "ParseOurs");
    ratio("FormatSnprintf", "FormatOurs");
    benchmark::Shutdown();
    return 0;
}
