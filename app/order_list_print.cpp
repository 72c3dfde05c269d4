// The order list's print and preview: the checked rows, in the list's order, as one job.
#include <QCoreApplication>
#include <QLabel>
#include <QProgressDialog>
#include <memory>

#include "app/order_list_host.h"
#include "app/order_list_window.h"
#include "app/prompter.h"
#include "import/order_list/order_list_model.h"
#include "print/order_batch.h"
#include "print/print_job.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The result follows the sequence of rows, and at() raises an exception for a row outside the
// list.
std::vector<Order> ordersOf(const OrderListModel& model, const QList<int>& rows) {
    std::vector<Order> orders;
    orders.reserve(std::size_t(rows.size()));
    for (const int row : rows) {
        orders.push_back(model.entries().at(std::size_t(row)).order);
    }
    return orders;
}

}  // namespace

void OrderListWindow::printClick() {
    const QList<int> rows = model_->checkedRows();
    if (rows.isEmpty()) {
        host_.prompter().notify(u"印刷する注文にチェックを付けてください"_s);
        return;
    }
    if (!host_.prompter().ask(host_.orderListQuestion(rows.size()))) {
        return;
    }
    const std::vector<Order> orders = ordersOf(*model_, rows);
    // The progress shows once the job is open, so that the PDF's file name is asked first and
    // nothing stands over the save dialog.
    std::unique_ptr<QProgressDialog> progress;
    const auto shownProgress = [&]() -> QProgressDialog& {
        if (!progress) {
            progress = std::make_unique<QProgressDialog>(u"印刷しています…"_s, u"中止"_s, 0,
                                                         int(orders.size()), this);
            progress->setObjectName(u"PrintProgress"_s);
            progress->setWindowTitle(u"一括印刷"_s);
            progress->setWindowModality(Qt::WindowModal);
            // At 100 % the job is still being finished, and can still be cancelled.
            progress->setAutoReset(false);
            progress->setAutoClose(false);
            progress->setMinimumDuration(0);
            progress->setValue(0);
        }
        return *progress;
    };
    const BatchHooks hooks{
        .progress = [&](int done, int) { shownProgress().setValue(done); },
        .cancelRequested =
            [&] {
                // A click on 中止 counts up to the moment the job is handed over.
                QCoreApplication::processEvents();
                return shownProgress().wasCanceled();
            },
    };
    const BatchResult result = host_.printOrderList(orders, hooks);
    progress.reset();
    if (result.canceled) {
        Label_Summary->setText(u"印刷を中止しました。何も印刷していません"_s);
        return;
    }
    QStringList notes(rows.size());
    for (const auto& [order, texts] : result.overruns) {
        notes[order] = overrunMessage(texts);
    }
    asOneWrite([&] {
        model_->markPrinted(rows);
        model_->setPrintNotes(rows, notes);
    });
    QString summary = u"%1件を印刷しました"_s.arg(result.pages);
    if (!result.overruns.empty()) {
        summary += u"。%1件は用紙に収まらない文字があります (要確認)"_s.arg(result.overruns.size());
    }
    Label_Summary->setText(summary);
}

void OrderListWindow::previewClick() {
    const QList<int> rows = model_->checkedRows();
    if (rows.isEmpty()) {
        host_.prompter().notify(u"プレビューする注文にチェックを付けてください"_s);
        return;
    }
    if (host_.previewOrderList(ordersOf(*model_, rows), this)) {
        printClick();
    }
}
