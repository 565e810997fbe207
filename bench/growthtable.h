// The driver of the growth benchmarks that need no display: each size is run
// several times, the best time of each step is kept (so that a passing
// disturbance of the machine does not pass for growth), and a table of the
// times with the ratio to the size before is printed. Twice the size should
// take at most about twice the time.
#pragma once

#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace kovel::bench {

using GrowthClock = std::chrono::steady_clock;

inline double MillisecondsSince(GrowthClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(GrowthClock::now() - start).count();
}

/**
    Starts wx base, then calls @a runOnce(size, ms) @a runs times for each of
    @a sizes; runOnce fills ms with one time in milliseconds per step of
    @a steps and returns false when the run went wrong. @a unit names what
    the sizes count. Returns the exit status: 0 when every run succeeded.
*/
inline int RunGrowthTable(int argc, char** argv, const std::vector<const char*>& steps, const char* unit,
                          const std::vector<int>& sizes, int runs,
                          const std::function<bool(int size, std::vector<double>& ms)>& runOnce)
{
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk())
    {
        std::fprintf(stderr, "Failed to start wxWidgets.\n");
        return 1;
    }

    std::vector<std::vector<double>> best; // per size, per step
    for (int size : sizes)
    {
        std::vector<double> sizeBest;
        for (int run = 0; run < runs; run++)
        {
            std::vector<double> ms(steps.size(), 0.0);
            if (!runOnce(size, ms))
            {
                std::fprintf(stderr, "The run with %d %s failed.\n", size, unit);
                return 1;
            }
            if (run == 0)
                sizeBest = ms;
            for (size_t step = 0; step < steps.size(); step++)
                sizeBest[step] = std::min(sizeBest[step], ms[step]);
        }
        best.push_back(sizeBest);
    }

    std::printf("%-12s %8s %12s %8s\n", "step", unit, "ms", "ratio");
    for (size_t step = 0; step < steps.size(); step++)
    {
        for (size_t i = 0; i < sizes.size(); i++)
        {
            const double ms = best[i][step];
            if (i == 0)
                std::printf("%-12s %8d %12.1f %8s\n", steps[step], sizes[i], ms, "-");
            else
                std::printf("%-12s %8d %12.1f %8.2f\n", steps[step], sizes[i], ms, ms / best[i - 1][step]);
        }
    }
    return 0;
}

} // namespace kovel::bench
