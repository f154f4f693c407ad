#pragma once

// The main function of a benchmark program that needs a Qt application object.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>

// Makes the application object, offscreen (or on the given platform) unless QT_QPA_PLATFORM says
// otherwise, and runs the benchmarks the command line asks for.
template <typename Application>
int RunBenchmarksWith(int argc, char** argv, const char* platform = "offscreen")
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", platform);
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
