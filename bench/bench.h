#pragma once
// A small benchmark harness: runs a body repeatedly and prints the median time of one run.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace lexorin::bench {

template <typename Body> double MedianMilliseconds(const char* name, int runs, Body&& body) {
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        body(i);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("%-60s median %9.3f ms  (min %.3f, max %.3f, %d runs)\n", name, median, times.front(), times.back(), runs);
    return median;
}

} // namespace lexorin::bench
