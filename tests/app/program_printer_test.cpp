#include <gtest/gtest.h>
#include <QDialog>
#include <memory>

#include "app/program_printer.h"
#include "printer/system_pack_printer.h"
#include "tests/support/scripted_pdf_location.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(Printer, IsTheSystemPrinterUnlessOneIsInstalled) {
    TPackPrinter& system = Printer();
    EXPECT_EQ(&Printer(), &system);
    EXPECT_EQ(system.PrinterNames().constLast(), TPackPrinter::pdfPrinterName());
    {
        SystemPackPrinter own(std::make_shared<ScriptedPdfLocation>());
        const ScopedPrinter installed(own);
        EXPECT_EQ(&Printer(), &own);
    }
    EXPECT_EQ(&Printer(), &system);
}

}  // namespace
