#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "app/form_main.h"
#include "app/program_printer.h"
#include "printer/system_pack_printer.h"
#include "tests/support/form_start.h"
#include "tests/support/scripted_pdf_location.h"
#include "tests/support/scripted_printer_setup.h"
#include "tests/support/scripted_prompter.h"

/// A main window that keeps its files in a folder of its own, prints through a printer object
/// of the test, and has its questions and printer setups answered from scripts.
class StartedWindowTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir::setCurrent(folder.path())); }
    void TearDown() override {
        form.reset();
        QDir::setCurrent(QDir::tempPath());
    }

    /// Creates and shows the window, as a start of the program does.
    TForm_Main& start() {
        form = std::make_unique<TForm_Main>(&prompter, &setup);
        EXPECT_TRUE(showStarted(*form));
        return *form;
    }

    /// Chooses a paper kind as a click in the open list does.
    void choose(int kind) {
        form->ComboBox_SEL->setCurrentIndex(kind);
        Q_EMIT form->ComboBox_SEL->activated(kind);
    }

    QTemporaryDir folder;
    std::shared_ptr<ScriptedPdfLocation> location = std::make_shared<ScriptedPdfLocation>();
    SystemPackPrinter printer{location};
    ScopedPrinter installed{printer};
    ScriptedPrompter prompter;
    ScriptedPrinterSetup setup;
    std::unique_ptr<TForm_Main> form;
};
