#include "app/order_list_window.h"

#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>
#include <optional>

#include "app/column_mapping_dialog.h"
#include "app/guarded.h"
#include "app/order_items_dialog.h"
#include "app/order_list_delegate.h"
#include "app/order_list_host.h"
#include "app/postal_check_loader.h"
#include "app/prompter.h"
#include "app/window_placement.h"
#include "import/order_file.h"
#include "import/order_file_error.h"
#include "import/order_list/order_list_file.h"
#include "import/order_list/order_list_model.h"
#include "import/order_mail/mail_split.h"
#include "import/order_mail/order_mail_reader.h"
#include "shop_files/folder_file.h"
#include "shop_files/kept_aside.h"
#include "shop_files/safe_file_write.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The mappings the operator made for exports whose headers were not recognised, in the format
// the command line's --mapping reads.
const QString kMappingFileName = u"rivo_csv_mapping.txt"_s;

QString fileLabel(const QString& path) {
    return QFileInfo(path).fileName();
}

QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw AppError(u"%1 を開けません"_s.arg(QDir::toNativeSeparators(path)));
    }
    return file.readAll();
}

// Choosing columns by hand helps when the headers are unknown or a column is missing, but only if
// there are headers to choose from. For other errors openFile passes the exception on.
bool needsMapping(const OrderFileError& error) {
    return (error.kind() == OrderFileError::Kind::UnknownHeaders ||
            error.kind() == OrderFileError::Kind::MissingColumn) &&
           !error.headers().isEmpty();
}

// The paste box for several order mails; the text when the operator takes it in.
std::optional<QString> askForMails(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(u"PasteMailsDialog"_s);
    dialog.setWindowTitle(u"テキストを貼り付け"_s);
    auto* guidance = new QLabel(
        u"注文メールをまとめて貼り付けてください。メールごとに1件の注文として読み込みます"_s,
        &dialog);
    auto* text = new QPlainTextEdit(&dialog);
    text->setObjectName(u"Memo_Mails"_s);
    auto* take = new QPushButton(u"取り込む"_s, &dialog);
    take->setObjectName(u"Button_Take"_s);
    auto* cancel = new QPushButton(u"キャンセル"_s, &dialog);
    QObject::connect(take, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(take);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(guidance);
    layout->addWidget(text, 1);
    layout->addLayout(buttons);
    dialog.resize(600, 500);
    text->setFocus();
    // Canceling gives nullopt, while taking in an empty box gives an empty text, so the caller can
    // tell the two apart.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return text->toPlainText();
}

}  // namespace

OrderListWindow::OrderListWindow(OrderListHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window), host_(host) {
    setObjectName(u"OrderListWindow"_s);
    setWindowTitle(u"一括印刷"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    model_ = new OrderListModel(this);
    createControls();
    connectControls();
    chooseFile_ = [this] {
        return QFileDialog::getOpenFileName(
            this, u"CSVを開く"_s, host_.shopFolder(),
            u"注文ファイル (*.csv *.tsv *.txt *.jsonl);;すべてのファイル (*)"_s);
    };
    chooseSaveFile_ = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, u"送り状データを書き出す"_s, suggested,
                                            u"CSV ファイル (*.csv);;すべてのファイル (*)"_s);
    };
    restore();
    showOrderNumbers();
    startPostalCheck();
}

OrderListWindow::~OrderListWindow() = default;

void OrderListWindow::createControls() {
    const auto button = [this](const QString& caption, const QString& name) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(name);
        made->setAutoDefault(false);
        return made;
    };
    Button_OpenCsv = button(u"CSVを開く…"_s, u"Button_OpenCsv"_s);
    Button_Paste = button(u"テキストを貼り付け"_s, u"Button_Paste"_s);
    Button_CheckAll = button(u"すべてチェック"_s, u"Button_CheckAll"_s);
    Button_CheckNone = button(u"チェックを外す"_s, u"Button_CheckNone"_s);
    Button_Delete = button(u"行を削除"_s, u"Button_Delete"_s);
    Button_Items = button(u"商品…"_s, u"Button_Items"_s);
    Button_Preview = button(u"プレビュー"_s, u"Button_Preview"_s);
    Button_Print = button(u"印刷"_s, u"Button_Print"_s);
    Button_Export = button(u"送り状データを書き出す…"_s, u"Button_Export"_s);
    Button_Tracking = button(u"追跡番号を読み込む…"_s, u"Button_Tracking"_s);
    Button_Clear = button(u"一覧をクリア"_s, u"Button_Clear"_s);
    Button_Close = button(u"閉じる"_s, u"Button_Close"_s);
    // The two daily steps are on the keyboard too.
    Button_OpenCsv->setShortcut(QKeySequence::Open);
    Button_Print->setShortcut(QKeySequence::Print);

    Table_Orders = new QTableView(this);
    Table_Orders->setObjectName(u"Table_Orders"_s);
    Table_Orders->setModel(model_);
    Table_Orders->setItemDelegate(new OrderListDelegate(Table_Orders));
    Table_Orders->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table_Orders->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A double-click chooses the row; a cell is edited by typing into it, F2 or a second click.
    Table_Orders->setEditTriggers(QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed |
                                  QAbstractItemView::SelectedClicked);
    Table_Orders->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Table_Orders->setSortingEnabled(true);
    Table_Orders->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    for (const auto& [column, width] : {std::pair{OrderListModel::Check, 44},
                                        {OrderListModel::OrderNumber, 90},
                                        {OrderListModel::Zip, 84},
                                        {OrderListModel::Address1, 220},
                                        {OrderListModel::Address2, 140},
                                        {OrderListModel::Name, 120},
                                        {OrderListModel::Telephone, 110},
                                        {OrderListModel::Item, 140},
                                        {OrderListModel::State, 64}}) {
        Table_Orders->setColumnWidth(column, width);
    }

    Label_Summary = new QLabel(this);
    Label_Summary->setObjectName(u"Label_Summary"_s);

    auto* top = new QHBoxLayout;
    for (QPushButton* b : {Button_OpenCsv, Button_Paste, Button_CheckAll, Button_CheckNone,
                           Button_Delete, Button_Items}) {
        top->addWidget(b);
    }
    top->addStretch();
    top->addWidget(Button_Clear);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label_Summary, 1);
    for (QPushButton* b :
         {Button_Export, Button_Tracking, Button_Preview, Button_Print, Button_Close}) {
        bottom->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Table_Orders, 1);
    layout->addLayout(bottom);
    openWithin(*this, QSize(980, 520));  // every column in view, the state last
}

auto OrderListWindow::guarded(void (OrderListWindow::*handler)()) {
    return
        [this, handler] { runGuarded(host_.prompter(), [this, handler] { (this->*handler)(); }); };
}

void OrderListWindow::connectControls() {
    connect(Button_OpenCsv, &QPushButton::clicked, this, guarded(&OrderListWindow::openClick));
    connect(Button_Paste, &QPushButton::clicked, this, guarded(&OrderListWindow::pasteClick));
    connect(Button_CheckAll, &QPushButton::clicked, this, [this] { model_->setAllChecked(true); });
    connect(Button_CheckNone, &QPushButton::clicked, this,
            [this] { model_->setAllChecked(false); });
    connect(Button_Delete, &QPushButton::clicked, this, guarded(&OrderListWindow::deleteClick));
    connect(Button_Items, &QPushButton::clicked, this, guarded(&OrderListWindow::itemsClick));
    connect(Button_Clear, &QPushButton::clicked, this, guarded(&OrderListWindow::clearClick));
    connect(Button_Print, &QPushButton::clicked, this, guarded(&OrderListWindow::printClick));
    connect(Button_Preview, &QPushButton::clicked, this, guarded(&OrderListWindow::previewClick));
    connect(Button_Export, &QPushButton::clicked, this, guarded(&OrderListWindow::exportClick));
    connect(Button_Tracking, &QPushButton::clicked, this, guarded(&OrderListWindow::trackingClick));
    connect(Button_Close, &QPushButton::clicked, this, &QWidget::close);
    connect(Table_Orders, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { rowActivated(index.row()); });

    const auto changed = guarded(&OrderListWindow::listChanged);
    connect(
        model_, &QAbstractItemModel::dataChanged, this,
        [changed](const QModelIndex& from, const QModelIndex& to) {
            // The postal check's state is worked out again at every start: nothing to save.
            if (from.column() != OrderListModel::State || to.column() != OrderListModel::State) {
                changed();
            }
        });
    for (const auto signal :
         {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(model_, signal, this, changed);
        connect(model_, signal, this, &OrderListWindow::showOrderNumbers);
    }
    connect(model_, &QAbstractItemModel::modelReset, this, changed);
    connect(model_, &QAbstractItemModel::modelReset, this, &OrderListWindow::showOrderNumbers);
    connect(model_, &QAbstractItemModel::layoutChanged, this, changed);
}

QString OrderListWindow::folderFile(const QString& name) const {
    return fileInFolder(host_.shopFolder(), name);
}

void OrderListWindow::openClick() {
    const QString path = chooseFile_();
    if (!path.isEmpty()) {
        openFile(path);
    }
}

void OrderListWindow::openFile(const QString& path) {
    const QByteArray bytes = readWholeFile(path);
    const QString name = fileLabel(path);
    try {
        asOneWrite([&] { addRead(readOrderFile(bytes, name, storedMappings()), name); });
    } catch (const OrderFileError& error) {
        if (!needsMapping(error)) {
            throw;
        }
        ColumnMappingDialog dialog(name, error.headers(), error.firstRows(), this);
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
        rememberMapping(dialog.mapping());
        asOneWrite([&] { addRead(readOrderFile(bytes, name, storedMappings()), name); });
    }
}

void OrderListWindow::addRead(const OrderFile& read, const QString& fileName) {
    model_->addOrders(read.orders);
    QString summary = u"%1 から %2件を読み込みました"_s.arg(fileName).arg(read.orders.size());
    // What the reader left out or mended is told once, line by line, as rivo-print reports it.
    QStringList told;
    for (const SkippedRow& row : read.skipped) {
        told.append(u"%1 行目: 読み込めません: %2"_s.arg(row.line).arg(row.reason));
    }
    for (const OrderNote& note : read.notes) {
        told.append(u"%1 行目: %2"_s.arg(note.line).arg(note.text));
    }
    if (!read.skipped.empty()) {
        summary += u"（読み込めなかった行 %1）"_s.arg(read.skipped.size());
    }
    if (!told.isEmpty()) {
        constexpr qsizetype kShownLines = 20;
        host_.prompter().notify(u"%1 を読み込みました。確かめてください。\n%2"_s.arg(
            fileName, told.mid(0, kShownLines).join(u'\n')));
    }
    Label_Summary->setText(summary);
}

std::vector<ColumnMapping> OrderListWindow::storedMappings() {
    const QString path = folderFile(kMappingFileName);
    if (!QFileInfo::exists(path) || path == unreadableMappings_) {
        return {};
    }
    try {
        return parseColumnMappings(readWholeFile(path), kMappingFileName);
    } catch (const AppError& error) {
        // Told once and kept aside: exports whose headers are known still open, and the next
        // mapping the operator makes starts a new file.
        const std::optional<QString> kept = keepAside(path);
        if (QFileInfo::exists(path)) {
            unreadableMappings_ = path;  // only copied: the file stays where it is
        }
        host_.prompter().showError(u"%1\n%2"_s.arg(error.message(), keptAsideSentence(kept)));
        return {};
    }
}

void OrderListWindow::rememberMapping(const ColumnMapping& mapping) {
    std::vector<ColumnMapping> mappings = storedMappings();
    std::erase_if(mappings,
                  [&mapping](const ColumnMapping& old) { return old.headers == mapping.headers; });
    mappings.insert(mappings.begin(), mapping);
    writeFileSafely(folderFile(kMappingFileName), formatColumnMappings(mappings));
    unreadableMappings_.clear();
}

void OrderListWindow::pasteClick() {
    if (const std::optional<QString> pasted = askForMails(this)) {
        addMails(*pasted);
    }
}

void OrderListWindow::addMails(const QString& pasted) {
    std::vector<Order> orders;
    for (const QString& mail : splitOrderMails(pasted)) {
        const OrderMailReading reading = readOrderMail(mail);
        if (!reading.noText) {
            orders.push_back(reading.order);
        }
    }
    asOneWrite([&] { model_->addOrders(orders); });
    Label_Summary->setText(u"貼り付けたテキストから %1件を読み込みました"_s.arg(orders.size()));
}

void OrderListWindow::itemsClick() {
    const int row = Table_Orders->currentIndex().row();
    if (row < 0) {
        return;
    }
    const Order& order = model_->entries().at(std::size_t(row)).order;
    if (std::optional<std::vector<OrderLine>> lines = editOrderLines(this, editableLines(order))) {
        model_->setLines(row, std::move(*lines));
    }
}

void OrderListWindow::deleteClick() {
    QList<int> rows;
    for (const QModelIndex& index : Table_Orders->selectionModel()->selectedRows()) {
        rows.append(index.row());
    }
    if (rows.isEmpty()) {
        return;
    }
    if (host_.prompter().ask(u"%1行を削除しますか?"_s.arg(rows.size()))) {
        asOneWrite([&] { model_->removeRowList(rows); });
    }
}

void OrderListWindow::clearClick() {
    if (host_.prompter().ask(u"一覧をクリアしますか?"_s)) {
        model_->clear();
        Label_Summary->clear();
    }
}

void OrderListWindow::rowActivated(int row) {
    if (row >= 0 && row < model_->rowCount()) {
        Q_EMIT orderChosen(model_->entries()[std::size_t(row)].order);
    }
}

void OrderListWindow::restore() {
    const QString path = folderFile(kOrderListFileName.toString());
    if (!QFileInfo::exists(path)) {
        return;
    }
    restoring_ = true;
    runGuarded(host_.prompter(), [&] {
        try {
            model_->setEntries(parseOrderList(readWholeFile(path), fileLabel(path)));
        } catch (const AppError& error) {
            throw AppError(u"%1\n%2"_s.arg(error.message(), keptAsideSentence(keepAside(path))));
        }
    });
    restoring_ = false;
}

void OrderListWindow::asOneWrite(const std::function<void()>& action) {
    if (holdingWrites_) {
        action();
        return;
    }
    holdingWrites_ = true;
    const auto writeOnce = [this] {
        holdingWrites_ = false;
        if (std::exchange(writePending_, false)) {
            save();
        }
    };
    try {
        action();
    } catch (...) {
        // What changed before the error is kept all the same.
        writeOnce();
        throw;
    }
    writeOnce();
}

void OrderListWindow::listChanged() {
    if (holdingWrites_) {
        writePending_ = true;
    } else {
        save();
    }
}

void OrderListWindow::showOrderNumbers() {
    Table_Orders->setColumnHidden(OrderListModel::OrderNumber, !model_->anyOrderNumber());
}

// Called for model changes, with the complete list each time. It does nothing while restore is
// loading, which would only write back what was just read.
void OrderListWindow::save() {
    if (!restoring_) {
        writeFileSafely(folderFile(kOrderListFileName.toString()),
                        formatOrderList(model_->entries()));
    }
}

void OrderListWindow::startPostalCheck() {
    // The window is the parent of the polling timer, so closing it before the index is ready drops
    // the callback, and the model is not touched after its end. The callback runs in the window's
    // own thread.
    whenPostalIndexReady(this, [this] { model_->setPostalCheck(postalDisagreement); });
}

void OrderListWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first item decides, here and in dropEvent: of three files dropped together, the
    // first is opened and the others are ignored.
    if (!urls.isEmpty() && urls.first().isLocalFile()) {
        event->acceptProposedAction();
    }
}

void OrderListWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) {
        return;
    }
    event->acceptProposedAction();
    const QString path = urls.first().toLocalFile();
    runGuarded(host_.prompter(), [&] { openFile(path); });
}

// Qt passes on the keys that the focused child leaves unhandled, so Delete inside an open cell
// editor edits the text and does not remove rows.
void OrderListWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        // The guarded callable is made and run at once, so the key asks and reports errors just as
        // the button does.
        guarded (&OrderListWindow::deleteClick)();
        return;
    }
    QWidget::keyPressEvent(event);
}
