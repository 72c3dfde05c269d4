#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/japanese_ui.h"

/// Runs the registered benchmarks inside a widget application set up as the program sets up its
/// own: Japanese texts and fonts. Offscreen unless a platform is set.
inline int runWidgetBenchmarks(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    installJapaneseUi(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
