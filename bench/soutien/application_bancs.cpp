/*
 * Runs the selected benchmarks while a QApplication on the stack is alive.
 */
#include "bench/soutien/application_bancs.hpp"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace veldarix::bench {

int execute_bancs_widgets(int argc, char** argv) {
    // Both variables must be set before QApplication is constructed, which reads them; non-empty
    // values from the caller's environment are kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "1");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace veldarix::bench
