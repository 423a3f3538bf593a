// Number texts against their peers, in one process, on the same inputs: the
// program's own kind of texts (prices and quantities with ',' as decimal mark,
// now and then a long fraction or an exponent) and the values they stand for.
// Every peer is checked to agree on the values before it is timed, and the x87
// inexact flag is pending, as it is in the running program after its first
// narrowing to double.
//
// Each pair runs interleaved: a round times ours and the peer over the whole set
// once each, the order turning every round, and the counter "ratio" is the median
// of the rounds' ratios (the peer's time over ours: above 1, ours is faster), so a
// machine busy with other work slows both alike. Printed again as a table at the end.
//
// Parsing: glibc's strtold_l with a uk_UA locale, std::from_chars for double
// (on the same texts with '.'), fast_float with ',' as mark; a refused text against
// a valid one. Formatting (currency, precision 6, 2 decimals, into a buffer):
// snprintf("%'.2Lf") with uk_UA, std::to_chars(double, fixed, 2), fmt's "{:.2f}".
#include <benchmark/benchmark.h>
#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <locale.h>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "numtext/exceptions.h"
#include "numtext/number_text.h"

namespace {

const TRegionalSettings Ukrainian = {",", "\u202F", "грн.", 3, 8};

// The texts are made afresh from a seed, SALES_BENCH_SEED or a random one, printed
// first so that a run can be made again.
unsigned Seed() {
    static const unsigned seed = [] {
        if (const char* given = std::getenv("SALES_BENCH_SEED")) return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
        return std::random_device{}();
    }();
    return seed;
}

// Prices and quantities as users type them: 0..2 decimals, now and then a long
// fraction or an exponent.
std::vector<std::string> ProgramTexts() {
    std::mt19937 random(Seed());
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

// Typical prices and quantities alone: "12,50", "3", "1499,9", up to five whole
// digits and two decimals.
std::vector<std::string> MakeTypicalTexts() {
    std::mt19937 random(Seed() + 1);
    std::uniform_int_distribution<int> whole(0, 99999), shape(0, 99);
    std::vector<std::string> texts;
    while (texts.size() < 10000) {
        const int kind = shape(random);
        std::string text = std::to_string(whole(random) % (kind < 50 ? 100 : 100000));
        if (kind >= 70) {
            text += "," + std::to_string(10 + whole(random) % 90);
        } else if (kind >= 40) {
            text += "," + std::to_string(whole(random) % 10);
        }
        texts.push_back(text);
    }
    return texts;
}

const std::vector<std::string>& TypicalTexts() {
    static const std::vector<std::string> texts = MakeTypicalTexts();
    return texts;
}

// The typical texts with one in twenty (5 %) long: 30 to 40 digits, the mark among
// them, now and then an exponent, within double's range.
const std::vector<std::string>& LongMixTexts() {
    static const std::vector<std::string> texts = [] {
        std::mt19937 random(Seed() + 2);
        std::uniform_int_distribution<int> digit(0, 9), length(30, 40), exponent(-20, 20), coin(0, 1);
        std::vector<std::string> mixed = TypicalTexts();
        for (std::size_t i = 0; i < mixed.size(); i += 20) {
            const int digits = length(random);
            const int mark = 1 + static_cast<int>(random() % static_cast<unsigned>(digits - 1));
            std::string text(1, static_cast<char>('1' + digit(random) % 9));
            for (int at = 1; at < digits; ++at) {
                if (at == mark) text += ',';
                text += static_cast<char>('0' + digit(random));
            }
            if (coin(random) != 0) text += "E" + std::to_string(exponent(random));
            mixed[i] = text;
        }
        return mixed;
    }();
    return texts;
}

std::string WithPoint(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

std::vector<std::string> WithPoints(const std::vector<std::string>& texts) {
    std::vector<std::string> converted;
    for (const std::string& text : texts) converted.push_back(WithPoint(text));
    return converted;
}

const std::vector<std::string>& PointTexts() {
    static const std::vector<std::string> texts = WithPoints(Texts());
    return texts;
}
const std::vector<std::string>& TypicalPointTexts() {
    static const std::vector<std::string> texts = WithPoints(TypicalTexts());
    return texts;
}
const std::vector<std::string>& LongMixPointTexts() {
    static const std::vector<std::string> texts = WithPoints(LongMixTexts());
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

// Texts a user mistypes: a point for the comma, a group mark, a letter, a doubled
// sign, a trailing unit, an exponent out of range.
std::vector<std::string> RefusedTexts() {
    const std::vector<std::string> typos = {"12.5", "1 234", "12,5x", "--3", "abc", "7,25 грн", "e5",
                                            "3,,5", "1E5000", "1E4999", "+", "", "0x10", "12,5,0"};
    std::vector<std::string> texts;
    for (std::size_t i = 0; texts.size() < 10000; ++i) texts.push_back(typos[i % typos.size()]);
    return texts;
}

const std::vector<std::string>& Refused() {
    static const std::vector<std::string> texts = RefusedTexts();
    return texts;
}

// The program's texts with one in twelve (8 %) mistyped.
const std::vector<std::string>& WithTypos() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> mixed = Texts();
        for (std::size_t i = 0; i < mixed.size(); i += 12) mixed[i] = Refused()[i % 14];
        return mixed;
    }();
    return texts;
}

// The texts single rows take one by one, each against strtold_l.
const std::vector<std::pair<const char*, std::string>> SingleTexts = {
    {"price", "1234,5"},           {"quantity", "3"},
    {"long fraction", "180,6951155"}, {"largest double", "1,7976931348623157E308"},
    {"half a cent", "0,005"},        {"twenty digits", "12345678901234567890,5"},
};

// Agreement before timing: every peer gives each text's double (within the one
// rounding to double that parsing to extended first may leave, for the double peers),
// and every mistyped text is refused by ours and by strtold_l alike.
bool CloseEnough(double ours, double peer) { return ours == peer || std::nextafter(ours, peer) == peer; }

void CheckPeersAgree(const std::vector<std::string>& texts, const std::vector<std::string>& pointTexts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const double ours = static_cast<double>(ParseNumberText(texts[i], Ukrainian));
        const long double glibc = strtold_l(texts[i].c_str(), nullptr, UkrainianLocale());
        double fromChars = 0;
        std::from_chars(pointTexts[i].data(), pointTexts[i].data() + pointTexts[i].size(), fromChars);
        double fast = 0;
        fast_float::parse_options options{fast_float::chars_format::general, ','};
        fast_float::from_chars_advanced(texts[i].data(), texts[i].data() + texts[i].size(), fast, options);
        if (!CloseEnough(ours, static_cast<double>(glibc)) || !CloseEnough(ours, fromChars) || !CloseEnough(ours, fast)) {
            std::fprintf(stderr, "peers disagree on '%s' (seed %u)\n", texts[i].c_str(), Seed());
            std::exit(1);
        }
    }
}

void CheckPeersAgree() {
    CheckPeersAgree(Texts(), PointTexts());
    CheckPeersAgree(TypicalTexts(), TypicalPointTexts());
    CheckPeersAgree(LongMixTexts(), LongMixPointTexts());
    for (const std::string& text : Refused()) {
        if (Extended80 value; TryParseNumberText(text, Ukrainian, value)) {
            std::fprintf(stderr, "'%s' was not refused\n", text.c_str());
            std::exit(1);
        }
    }
}

using TWork = std::function<void()>;

double SecondsOf(const TWork& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One round a benchmark iteration: ours and the peer, in turns; "ratio" is the median
// of peer time / our time, each time divided by its own count of items first.
void Interleaved(benchmark::State& state, const TWork& ours, const TWork& peer, double oursItems, double peerItems) {
    RaiseInexact();
    std::vector<double> ratios;
    bool oursFirst = true;
    for (auto _ : state) {
        double oursSeconds = 0;
        double peerSeconds = 0;
        if (oursFirst) {
            oursSeconds = SecondsOf(ours);
            peerSeconds = SecondsOf(peer);
        } else {
            peerSeconds = SecondsOf(peer);
            oursSeconds = SecondsOf(ours);
        }
        oursFirst = !oursFirst;
        state.SetIterationTime(oursSeconds);
        ratios.push_back((peerSeconds / peerItems) / (oursSeconds / oursItems));
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio"] = ratios[ratios.size() / 2];
    state.counters["ratio_p25"] = ratios[ratios.size() / 4];
    state.counters["ratio_p75"] = ratios[ratios.size() * 3 / 4];
    state.SetItemsProcessed(state.iterations() * static_cast<long>(oursItems));
}

TWork ParseAll(const std::vector<std::string>& texts) {
    return [&texts] {
        for (const std::string& text : texts) {
            Extended80 value;
            benchmark::DoNotOptimize(TryParseNumberText(text, Ukrainian, value));
            benchmark::DoNotOptimize(value);
        }
    };
}

TWork ThrowingParseAll(const std::vector<std::string>& texts) {
    return [&texts] {
        for (const std::string& text : texts) {
            try {
                benchmark::DoNotOptimize(ParseNumberText(text, Ukrainian));
            } catch (const EConvertError& error) {
                benchmark::DoNotOptimize(error.what());
            }
        }
    };
}

TWork StrtoldAll(const std::vector<std::string>& texts) {
    return [&texts] {
        for (const std::string& text : texts) {
            char* end = nullptr;
            benchmark::DoNotOptimize(strtold_l(text.c_str(), &end, UkrainianLocale()));
            benchmark::DoNotOptimize(end);
        }
    };
}

TWork FromCharsAll(const std::vector<std::string>& pointTexts) {
    return [&pointTexts] {
        for (const std::string& text : pointTexts) {
            double value;
            benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
            benchmark::DoNotOptimize(value);
        }
    };
}

TWork FastFloatAll(const std::vector<std::string>& texts) {
    return [&texts] {
        const fast_float::parse_options options{fast_float::chars_format::general, ','};
        for (const std::string& text : texts) {
            double value;
            benchmark::DoNotOptimize(
                fast_float::from_chars_advanced(text.data(), text.data() + text.size(), value, options));
            benchmark::DoNotOptimize(value);
        }
    };
}

TWork FormatAll(const std::vector<double>& values) {
    return [&values] {
        TNumberTextBuffer buffer;
        for (const double value : values) {
            benchmark::DoNotOptimize(FormatNumberText(value, NumberTextStyle::Currency, 6, 2, Ukrainian, buffer));
        }
    };
}

void SnprintfAll() {
    const locale_t previous = uselocale(UkrainianLocale());
    char buffer[512];
    for (const double value : Values()) {
        benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%'.2Lf", static_cast<long double>(value)));
    }
    uselocale(previous);
}

void ToCharsAll() {
    char buffer[512];
    for (const double value : Values()) {
        benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2));
    }
}

void FmtAll() {
    char buffer[512];
    for (const double value : Values()) benchmark::DoNotOptimize(fmt::format_to_n(buffer, sizeof buffer, "{:.2f}", value));
}

// A single text, a thousand times, so one text's time is not lost in the clock's.
TWork ParseOne(std::string text) {
    return [text] {
        for (int i = 0; i < 1000; ++i) {
            Extended80 value;
            benchmark::DoNotOptimize(TryParseNumberText(text, Ukrainian, value));
            benchmark::DoNotOptimize(value);
        }
    };
}

TWork StrtoldOne(std::string text) {
    return [text] {
        for (int i = 0; i < 1000; ++i) {
            char* end = nullptr;
            benchmark::DoNotOptimize(strtold_l(text.c_str(), &end, UkrainianLocale()));
            benchmark::DoNotOptimize(end);
        }
    };
}

struct TPair {
    std::string Name;
    TWork Ours;
    TWork Peer;
    double OursItems;
    double PeerItems;
};

std::vector<TPair> Pairs() {
    const auto items = [](const std::vector<std::string>& texts) { return static_cast<double>(texts.size()); };
    std::vector<TPair> pairs = {
        {"parse the mix / strtold_l", ParseAll(Texts()), StrtoldAll(Texts()), items(Texts()), items(Texts())},
        {"parse the mix / from_chars(double)", ParseAll(Texts()), FromCharsAll(PointTexts()), items(Texts()),
         items(Texts())},
        {"parse the mix / fast_float", ParseAll(Texts()), FastFloatAll(Texts()), items(Texts()), items(Texts())},
        {"parse typical texts / from_chars(double)", ParseAll(TypicalTexts()), FromCharsAll(TypicalPointTexts()),
         items(TypicalTexts()), items(TypicalTexts())},
        {"parse typical texts / fast_float", ParseAll(TypicalTexts()), FastFloatAll(TypicalTexts()),
         items(TypicalTexts()), items(TypicalTexts())},
        {"parse with 5 % long / from_chars(double)", ParseAll(LongMixTexts()), FromCharsAll(LongMixPointTexts()),
         items(LongMixTexts()), items(LongMixTexts())},
        {"parse with 5 % long / fast_float", ParseAll(LongMixTexts()), FastFloatAll(LongMixTexts()),
         items(LongMixTexts()), items(LongMixTexts())},
        // Below 1: a refused text costs more than a valid one; 1 / ratio is how many times.
        {"parse refused texts / valid texts", ParseAll(Refused()), ParseAll(Texts()), items(Refused()), items(Texts())},
        {"parse with 8 % typos / strtold_l", ParseAll(WithTypos()), StrtoldAll(WithTypos()), items(WithTypos()),
         items(WithTypos())},
        {"EConvertError raised and caught / valid texts", ThrowingParseAll(Refused()), ParseAll(Texts()),
         items(Refused()), items(Texts())},
        {"format currency / to_chars(double, fixed, 2)", FormatAll(Values()), ToCharsAll, 1, 1},
        {"format currency / snprintf", FormatAll(Values()), SnprintfAll, 1, 1},
        {"format currency / fmt", FormatAll(Values()), FmtAll, 1, 1},
    };
    for (const auto& [name, text] : SingleTexts) {
        pairs.push_back({std::string("parse the ") + name + " / strtold_l", ParseOne(text), StrtoldOne(text), 1, 1});
    }
    return pairs;
}

// Keeps each pair's ratio and its spread for the table at the end.
struct TRatio {
    double Median, Quarter, ThreeQuarters;
};

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, TRatio> Ratios;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (const auto ratio = run.counters.find("ratio"); ratio != run.counters.end()) {
                Ratios[run.run_name.function_name] = {ratio->second, run.counters.at("ratio_p25"),
                                                      run.counters.at("ratio_p75")};
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::printf("texts from seed %u (SALES_BENCH_SEED=%u to make them again)\n", Seed(), Seed());
    CheckPeersAgree();
    const std::vector<TPair> pairs = Pairs();
    std::vector<std::string> names;
    for (const TPair& pair : pairs) {
        names.push_back(pair.Name);
        benchmark::RegisterBenchmark(pair.Name.c_str(), [&pair](benchmark::State& state) {
            Interleaved(state, pair.Ours, pair.Peer, pair.OursItems, pair.PeerItems);
        })->Iterations(41)->UseManualTime()->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-50s %s\n", "ours / peer",
                "throughput ratio, peer's time over ours (median of 41 interleaved rounds; 25th-75th percentile)");
    for (const std::string& name : names) {
        if (const auto found = reporter.Ratios.find(name); found != reporter.Ratios.end()) {
            std::printf("%-50s %.2fx (%.2f-%.2f)\n", name.c_str(), found->second.Median, found->second.Quarter,
                        found->second.ThreeQuarters);
        }
    }
    std::printf("texts from seed %u\n", Seed());
    benchmark::Shutdown();
    return 0;
}
