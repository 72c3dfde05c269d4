#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTest>

#include "app/limited_line_edit.h"
#include "app/order_list_window.h"
#include "import/order_list/order_list_model.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/started_window_test.h"

/// The main window started on the PDF printer, and the order list window it opens, driven as
/// the operator drives them.
class OrderListWindowTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        startOnPdfPrinter();
    }

    // The main window with the sideways naga 3 envelope on the PDF printer.
    void startOnPdfPrinter() {
        start();
        choose(4);
        form->Label_PrinterIndex->setText(QString::number(printer.PrinterNames().size() - 1));
        form->SpeedButton_PRNSETClick();
        ASSERT_TRUE(printer.pdfIsCurrent());
    }

    // F9 from the postal code field, as the operator presses it.
    OrderListWindow& openList() {
        QTest::keyClick(form->Edit_Zip, Qt::Key_F9);
        auto* list = form->findChild<OrderListWindow*>();
        EXPECT_NE(list, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list));
        return *list;
    }

    void openCsv(OrderListWindow& list, const QString& path) {
        list.setFileChooser([path] { return path; });
        QTest::mouseClick(list.Button_OpenCsv, Qt::LeftButton);
    }

    QStringList column(const OrderListWindow& list, int column) const {
        QStringList texts;
        for (int row = 0; row < list.model().rowCount(); ++row) {
            texts.append(list.model().index(row, column).data().toString());
        }
        return texts;
    }

    // Space on the row's check box cell, as the operator unchecks it from the keyboard.
    void toggleCheck(OrderListWindow& list, int row) {
        QTableView* table = list.Table_Orders;
        const QModelIndex cell = list.model().index(row, OrderListModel::Check);
        table->setFocus();
        table->setCurrentIndex(cell);
        QTest::keyClick(table->viewport(), Qt::Key_Space);
    }

    QStringList pageNames(const QString& pdf) const {
        QStringList names(pdfPageCount(pdf));
        for (const PdfWord& word : readPdfWords(pdf)) {
            for (const QString& family : {QStringLiteral("山田"), QStringLiteral("佐藤"), QStringLiteral("中村")}) {
                if (word.text == family && word.page >= 1 && word.page <= names.size()) {
                    names[word.page - 1] += family;
                }
            }
        }
        return names;
    }

    QString pdfPath() const { return folder.filePath(QStringLiteral("list.pdf")); }
};
