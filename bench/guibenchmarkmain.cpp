#include <QGuiApplication>

#include <benchmark/benchmark.h>

// Laying out text and drawing sheets need the Gui application; without a display, run the
// benchmarks with QT_QPA_PLATFORM=offscreen.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
