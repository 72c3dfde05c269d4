#pragma once

class TPackPrinter;

/// The one printer object of the program: the one a ScopedPrinter installed, else the system's,
/// created on first use.
TPackPrinter& Printer();

/// Makes printer the one Printer() returns while this object lives (tests, benchmarks).
class ScopedPrinter {
public:
    explicit ScopedPrinter(TPackPrinter& printer);
    ~ScopedPrinter();
    ScopedPrinter(const ScopedPrinter&) = delete;
    ScopedPrinter& operator=(const ScopedPrinter&) = delete;

private:
    TPackPrinter* previous_;
};
