// Number texts against their peers, in one process, on the same inputs: the
// program's own kind of texts (prices and quantities with ',' as decimal mark,
// now and then a long fraction or an exponent) and the values they stand for.
// Every peer is checked to agree on the values before it is timed, and the x87
// inexact flag is pending before each call, as it is in the running program
// after its first narrowing to double. The ratios come last.
//
// Parsing: glibc's strtold_l with a uk_UA locale, std::from_chars for double
// (on the same texts with '.'), fast_float with ',' as mark. Formatting (currency,
// precision 6, 2 decimals): snprintf("%'.2Lf") with uk_UA, std::to_chars(double,
// fixed, 2), fmt's "{:.2f}".
#include <benchmark/benchmark.h>
#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "numtext/number_text.h"

namespace {

const TRegionalSettings Ukrainian = {",", "\u202F", "грн.", 3, 8};

// Prices and quantities as users type them: 0..2 decimals, now and then a long
// fraction or an exponent.
std::vector<std::string> ProgramTexts() {
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> whole(0, 99999);
    std::uniform_int_distribution<int> shape(0, 99);
    std::vector<std::string> texts;
    texts.reserve(10000);
    while (texts.size() < 10000) {
        const int kind = shape(random);
        if (kind == 0) {
            texts.emplace_back("180,6951155");
            continue;
        }
        if (kind == 1) {
            texts.emplace_back("1,7976931348623157E308");
            continue;
        }
        std::string text = std::to_string(whole(random) % (kind < 50 ? 100 : 100000));
        if (kind >= 70) {
            text += "," + std::to_string(10 + whole(random) % 90);
        } else if (kind >= 40) {
            text += "," + std::to_string(whole(random) % 10);
        }
        if (kind >= 97) text += "E" + std::to_string(whole(random) % 5);
        texts.push_back(text);
    }
    return texts;
}

const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts = ProgramTexts();
    return texts;
}

std::string WithPoint(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

const std::vector<std::string>& PointTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> converted;
        for (const std::string& text : Texts()) converted.push_back(WithPoint(text));
        return converted;
    }();
    return texts;
}

locale_t UkrainianLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "uk_UA.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

// The values of the texts, as the program stores them.
const std::vector<double>& Values() {
    static const std::vector<double> values = [] {
        std::vector<double> parsed;
        for (const std::string& text : Texts()) parsed.push_back(static_cast<double>(ParseNumberText(text, Ukrainian)));
        return parsed;
    }();
    return values;
}

void RaiseInexact() {
    volatile long double third = 1;
    third = third / 3;
}

// The texts the single-text benchmarks take one by one.
const std::vector<std::pair<const char*, std::string>> SingleTexts = {
    {"price", "1234,5"},           {"quantity", "3"},
    {"long fraction", "180,6951155"}, {"largest double", "1,7976931348623157E308"},
    {"half a cent", "0,005"},        {"twenty digits", "12345678901234567890,5"},
};

// Agreement before timing: every peer gives each text's double (within the one
// rounding to double that parsing to extended first may leave, for the double peers).
bool CloseEnough(double ours, double peer) { return ours == peer || std::nextafter(ours, peer) == peer; }

void CheckPeersAgree() {
    for (std::size_t i = 0; i < Texts().size(); ++i) {
        const double ours = static_cast<double>(ParseNumberText(Texts()[i], Ukrainian));
        const long double glibc = strtold_l(Texts()[i].c_str(), nullptr, UkrainianLocale());
        double fromChars = 0;
        std::from_chars(PointTexts()[i].data(), PointTexts()[i].data() + PointTexts()[i].size(), fromChars);
        double fast = 0;
        fast_float::parse_options options{fast_float::chars_format::general, ','};
        fast_float::from_chars_advanced(Texts()[i].data(), Texts()[i].data() + Texts()[i].size(), fast, options);
        if (!CloseEnough(ours, static_cast<double>(glibc)) || !CloseEnough(ours, fromChars) || !CloseEnough(ours, fast)) {
            std::fprintf(stderr, "peers disagree on '%s'\n", Texts()[i].c_str());
            std::exit(1);
        }
    }
}

void ParseOurs(benchmark::State& state) {
    RaiseInexact();
    for (auto _ : state) {
        for (const std::string& text : Texts()) benchmark::DoNotOptimize(ParseNumberText(text, Ukrainian));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Texts().size()));
}

void ParseStrtold(benchmark::State& state) {
    RaiseInexact();
    for (auto _ : state) {
        for (const std::string& text : Texts()) {
            benchmark::DoNotOptimize(strtold_l(text.c_str(), nullptr, UkrainianLocale()));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Texts().size()));
}

void ParseFromChars(benchmark::State& state) {
    RaiseInexact();
    for (auto _ : state) {
        for (const std::string& text : PointTexts()) {
            double value;
            benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Texts().size()));
}

void ParseFastFloat(benchmark::State& state) {
    RaiseInexact();
    const fast_float::parse_options options{fast_float::chars_format::general, ','};
    for (auto _ : state) {
        for (const std::string& text : Texts()) {
            double value;
            benchmark::DoNotOptimize(fast_float::from_chars_advanced(text.data(), text.data() + text.size(), value, options));
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Texts().size()));
}

// One text at a time, ours against strtold_l.
void ParseOneOurs(benchmark::State& state, const std::string& text) {
    RaiseInexact();
    for (auto _ : state) benchmark::DoNotOptimize(ParseNumberText(text, Ukrainian));
}

void ParseOneStrtold(benchmark::State& state, const std::string& text) {
    RaiseInexact();
    for (auto _ : state) benchmark::DoNotOptimize(strtold_l(text.c_str(), nullptr, UkrainianLocale()));
}

void FormatOurs(benchmark::State& state) {
    RaiseInexact();
    for (auto _ : state) {
        for (const double value : Values()) {
            benchmark::DoNotOptimize(FormatNumberText(value, NumberTextStyle::Currency, 6, 2, Ukrainian));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Values().size()));
}

void FormatSnprintf(benchmark::State& state) {
    RaiseInexact();
    const locale_t previous = uselocale(UkrainianLocale());
    char buffer[512];
    for (auto _ : state) {
        for (const double value : Values()) {
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%'.2Lf", static_cast<long double>(value)));
        }
    }
    uselocale(previous);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Values().size()));
}

void FormatToChars(benchmark::State& state) {
    RaiseInexact();
    char buffer[512];
    for (auto _ : state) {
        for (const double value : Values()) {
            benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Values().size()));
}

void FormatFmt(benchmark::State& state) {
    RaiseInexact();
    char buffer[512];
    for (auto _ : state) {
        for (const double value : Values()) benchmark::DoNotOptimize(fmt::format_to_n(buffer, sizeof buffer, "{:.2f}", value));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Values().size()));
}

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
    CheckPeersAgree();
    benchmark::RegisterBenchmark("ParseOurs", ParseOurs);
    benchmark::RegisterBenchmark("ParseStrtold", ParseStrtold);
    benchmark::RegisterBenchmark("ParseFromChars", ParseFromChars);
    benchmark::RegisterBenchmark("ParseFastFloat", ParseFastFloat);
    for (const auto& [name, text] : SingleTexts) {
        benchmark::RegisterBenchmark(("ParseOneOurs/" + std::string(name)).c_str(), ParseOneOurs, text);
        benchmark::RegisterBenchmark(("ParseOneStrtold/" + std::string(name)).c_str(), ParseOneStrtold, text);
    }
    benchmark::RegisterBenchmark("FormatOurs", FormatOurs);
    benchmark::RegisterBenchmark("FormatSnprintf", FormatSnprintf);
    benchmark::RegisterBenchmark("FormatToChars", FormatToChars);
    benchmark::RegisterBenchmark("FormatFmt", FormatFmt);
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [&](const std::string& ours, const std::string& peer) {
        if (!reporter.Times.count(peer) || !reporter.Times.count(ours)) return;
        std::printf("%-28s / %-30s throughput: %.2fx\n", ours.c_str(), peer.c_str(),
                    reporter.Times[peer] / reporter.Times[ours]);
    };
    std::printf("\n");
    ratio("ParseOurs", "ParseStrtold");
    ratio("ParseOurs", "ParseFromChars");
    ratio("ParseOurs", "ParseFastFloat");
    for (const auto& [name, text] : SingleTexts) {
        ratio("ParseOneOurs/" + std::string(name), "ParseOneStrtold/" + std::string(name));
    }
    ratio("FormatOurs", "FormatSnprintf");
    ratio("FormatOurs", "FormatToChars");
    ratio("FormatOurs", "FormatFmt");
    benchmark::Shutdown();
    return 0;
}
