// The seed and number of cases of a property or differential test: the test's own
// unless SALES_TEST_SEED or SALES_TEST_COUNT are set, so a fresh seed or a longer
// run needs no change to the test. Every failure of the test names both:
//   SALES_TEST_SEED=7 SALES_TEST_COUNT=5000000 build/tests/numtext/numtext_tests --gtest_filter='WholeNumber*'
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

struct TRandomCases {
    std::uint64_t Seed;
    long long Count;

    std::string Describe() const {
        return "seed " + std::to_string(Seed) + ", " + std::to_string(Count) +
               " cases (SALES_TEST_SEED, SALES_TEST_COUNT repeat them)";
    }
};

inline TRandomCases RandomCases(std::uint64_t defaultSeed, long long defaultCount) {
    TRandomCases cases{defaultSeed, defaultCount};
    if (const char* seed = std::getenv("SALES_TEST_SEED"); seed != nullptr && *seed != '\0') {
        cases.Seed = std::strtoull(seed, nullptr, 10);
    }
    if (const char* count = std::getenv("SALES_TEST_COUNT"); count != nullptr && *count != '\0') {
        cases.Count = std::strtoll(count, nullptr, 10);
    }
    return cases;
}
