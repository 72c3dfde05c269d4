/*
 * Builds the dialog from one table of order parts and turns the operator's choices back into a
 * mapping. The constructor fills a preview from the file's first rows and makes the header lists,
 * keeping them in lists_ by field. Both columnLists and mapping read that member, so a choice
 * lives nowhere but in the combo boxes. OK goes through tryAccept, which calls mapping and closes
 * the dialog only when an address and a name are chosen; Cancel rejects without any check.
 */
#include "app/column_mapping_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The parts of an order the dialog asks for, with their captions and how many columns each
// may take.
struct PartRow {
    MappedField field;
    QString caption;
    int columns;
};

// The order of these rows is the order of the form and also of the columns in the finished
// mapping. The number in each row decides how many lists the part gets, so PostalCode gets two
// side by side.
const std::vector<PartRow>& partRows() {
    static const std::vector<PartRow> rows{
        {MappedField::OrderNumber, u"注文番号"_s, 1},
        {MappedField::PostalCode, u"郵便番号"_s, 2},
        {MappedField::Address, u"住所 (都道府県・市区町村・番地)"_s, 3},
        {MappedField::Address2, u"住所 (建物名など)"_s, 1},
        {MappedField::Name, u"お名前 (姓・名)"_s, 2},
        {MappedField::Telephone, u"電話番号"_s, 3},
        {MappedField::Item, u"品名"_s, 3},
    };
    return rows;
}

constexpr int kShownRows = 5;

}  // namespace

ColumnMappingDialog::ColumnMappingDialog(const QString& fileName, const QStringList& headers,
                                         const std::vector<QStringList>& firstRows, QWidget* parent)
    : QDialog(parent), headers_(headers) {
    setObjectName(u"ColumnMappingDialog"_s);
    setWindowTitle(u"列の割り当て"_s);

    auto* intro = new QLabel(
        u"%1 の見出しは読み取れませんでした。注文の各項目がどの列にあるかを選んでください。"
        u"同じ見出しのファイルは次からこの割り当てで読み込みます。"_s.arg(fileName),
        this);
    intro->setWordWrap(true);

    Table_Rows = new QTableWidget(this);
    Table_Rows->setObjectName(u"Table_Rows"_s);
    Table_Rows->setColumnCount(int(headers.size()));
    Table_Rows->setHorizontalHeaderLabels(headers);
    // At most kShownRows rows are previewed: a file with 3 rows shows 3, one with 40 shows 5.
    const int shown = std::min(int(firstRows.size()), kShownRows);
    Table_Rows->setRowCount(shown);
    for (int row = 0; row < shown; ++row) {
        const QStringList& cells = firstRows[std::size_t(row)];
        // Rows may differ in length from the headers: surplus cells are dropped, and missing ones
        // leave the table cell empty.
        for (int column = 0; column < cells.size() && column < headers.size(); ++column) {
            auto* item = new QTableWidgetItem(cells.at(column));
            item->setFlags(Qt::ItemIsEnabled);
            Table_Rows->setItem(row, column, item);
        }
    }
    Table_Rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table_Rows->setFocusPolicy(Qt::NoFocus);

    auto* form = new QFormLayout;
    for (const PartRow& part : partRows()) {
        auto* row = new QHBoxLayout;
        std::vector<QComboBox*> lists;
        for (int k = 0; k < part.columns; ++k) {
            auto* list = new QComboBox(this);
            // Entry 0 stands for no column, which shifts every header down by one; mapping()
            // relies on this shift.
            list->addItem(u"（なし）"_s);
            list->addItems(headers);
            row->addWidget(list);
            lists.push_back(list);
        }
        row->addStretch();
        form->addRow(part.caption, row);
        lists_.emplace_back(part.field, std::move(lists));
    }

    Label_Problem = new QLabel(this);
    Label_Problem->setObjectName(u"Label_Problem"_s);
    Label_Problem->setStyleSheet(u"color: #c00000;"_s);

    Button_OK = new QPushButton(u"OK"_s, this);
    Button_OK->setObjectName(u"Button_OK"_s);
    Button_OK->setDefault(true);
    Button_Cancel = new QPushButton(u"キャンセル"_s, this);
    Button_Cancel->setObjectName(u"Button_Cancel"_s);
    connect(Button_OK, &QPushButton::clicked, this, &ColumnMappingDialog::tryAccept);
    connect(Button_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button_OK);
    buttons->addWidget(Button_Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(Table_Rows, 1);
    layout->addLayout(form);
    layout->addWidget(Label_Problem);
    layout->addLayout(buttons);
    resize(760, 560);
}

const std::vector<QComboBox*>& ColumnMappingDialog::columnLists(MappedField field) const {
    for (const auto& [mapped, lists] : lists_) {
        if (mapped == field) {
            return lists;
        }
    }
    // The result is a reference, so the empty answer for an unlisted field must outlive the call.
    static const std::vector<QComboBox*> none;
    return none;
}

ColumnMapping ColumnMappingDialog::mapping() const {
    ColumnMapping mapping{.headers = headers_, .columns = {}};
    for (const auto& [field, lists] : lists_) {
        for (const QComboBox* list : lists) {
            // Index 0 is no choice and adds nothing. With headers A, B, C, picking B gives index
            // 2, and 2 - 1 finds B in headers_. The header's text is stored, not its position.
            if (list->currentIndex() > 0) {
                mapping.columns.emplace_back(field, headers_.at(list->currentIndex() - 1));
            }
        }
    }
    return mapping;
}

void ColumnMappingDialog::tryAccept() {
    const ColumnMapping chosen = mapping();
    const auto has = [&chosen](MappedField field) {
        return std::any_of(chosen.columns.begin(), chosen.columns.end(),
                           [field](const auto& column) { return column.first == field; });
    };
    // Either address part is enough, and parts other than address and name may stay unchosen. A
    // failed check returns before accept(), so the dialog stays open with its choices intact.
    if (!has(MappedField::Address) && !has(MappedField::Address2)) {
        Label_Problem->setText(u"住所の列を選んでください"_s);
        return;
    }
    if (!has(MappedField::Name)) {
        Label_Problem->setText(u"お名前の列を選んでください"_s);
        return;
    }
    accept();
}
