// A refused price of N characters, from its text in the field to the error box
// closed, on the real window offscreen, against the peer of a one-character
// refusal in the same run, the two interleaved: the ratio is the counter
// "vs_one_character" (median of the rounds). And the box's details of N
// characters made and drawn, against 10^4 characters: "per_character_vs_10k" is
// the time per character over the peer's, 1 where the cost grows as the length.
// The window tests bound what the box lays out; how long it takes is measured here.
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

#include "app/application.h"
#include "ui/qt/error_details.h"
#include "ui/qt/form1.h"

namespace {

TForm1* Form = nullptr;

// Seconds from the text in the field to the box answered, as a user's OK.
double RefusalSeconds(const QString& price) {
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    answerer.start(0);
    const auto start = std::chrono::steady_clock::now();
    Form->LabeledEdit1->setText(price);
    Form->LabeledEdit2->setText(QStringLiteral("1"));
    Form->Button1->click();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

void RefusedText(benchmark::State& state) {
    const QString subject(static_cast<qsizetype>(state.range(0)), u'1');
    const QString peer = QStringLiteral("x");
    std::vector<double> ratios;
    for (auto _ : state) {
        const double peerSeconds = RefusalSeconds(peer);
        const double seconds = RefusalSeconds(subject);
        state.SetIterationTime(seconds);
        ratios.push_back(seconds / peerSeconds);
    }
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
    state.counters["vs_one_character"] = ratios[ratios.size() / 2];
}
BENCHMARK(RefusedText)->RangeMultiplier(10)->Range(1000, 1000000)->Iterations(5)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Seconds to make the details of the text and draw them.
double DetailsSeconds(const QString& whole) {
    const auto start = std::chrono::steady_clock::now();
    TErrorDetails details(whole, nullptr);
    details.resize(400, 100);
    details.show();
    details.grab();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

void Details(benchmark::State& state) {
    const QString subject(static_cast<qsizetype>(state.range(0)), u'1');
    const QString peer(10'000, u'1');
    std::vector<double> ratios;
    for (auto _ : state) {
        const double peerSeconds = DetailsSeconds(peer);
        const double seconds = DetailsSeconds(subject);
        state.SetIterationTime(seconds);
        ratios.push_back((seconds / static_cast<double>(subject.size())) / (peerSeconds / static_cast<double>(peer.size())));
    }
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
    state.counters["per_character_vs_10k"] = ratios[ratios.size() / 2];
}
BENCHMARK(Details)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Iterations(5)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object's catch shows each refusal in the box, as in the program.
    TApplication application(argc, argv);
    const TRegionalSettings settings = {",", "\u202F", "грн.", 3, 8};
    TForm1 form(settings);
    form.show();
    QApplication::processEvents();
    Form = &form;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
