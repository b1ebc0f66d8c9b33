#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

// Runs the registered benchmarks and prints, for each pair, the ratio of the
// project's path to the bare SQL it stands on.
class ReporterRazao : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (!r.error_occurred && r.iterations > 0) {
                const double t = r.real_accumulated_time / static_cast<double>(r.iterations);
                tempos_[r.run_name.function_name] = t;
                // A benchmark run with arguments is also kept as "name/arguments".
                if (!r.run_name.args.empty())
                    tempos_[r.run_name.function_name + '/' + r.run_name.args] = t;
            }
        ConsoleReporter::ReportRuns(runs);
    }

    void razao(const std::string &nosso, const std::string &bruto) const
    {
        const auto a = tempos_.find(nosso), b = tempos_.find(bruto);
        if (a == tempos_.end() || b == tempos_.end() || b->second <= 0) {
            std::printf("ratio %s / %s: not measured\n", nosso.c_str(), bruto.c_str());
            return;
        }
        std::printf("ratio %s / %s: %.2fx\n", nosso.c_str(), bruto.c_str(), a->second / b->second);
    }

private:
    std::map<std::string, double> tempos_;
};
