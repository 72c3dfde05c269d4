#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

#include "import/order_csv/column_mapping.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

/// Lets the operator say which columns of a shop export hold the parts of an order, for a file
/// whose headers are not recognised: the file's headers over its first rows, and for each part
/// of the order one list of the headers per column it may take (a postal code in two halves, an
/// address in three parts, a name as family and given name, a telephone in three parts).
class ColumnMappingDialog : public QDialog {
    Q_OBJECT

public:
    ColumnMappingDialog(const QString& fileName, const QStringList& headers,
                        const std::vector<QStringList>& firstRows, QWidget* parent = nullptr);

    /// The mapping as chosen, made for exactly this file's headers.
    ColumnMapping mapping() const;

    /// The header lists of one part of the order, in the order of its columns.
    const std::vector<QComboBox*>& columnLists(MappedField field) const;

    QTableWidget* Table_Rows = nullptr;
    QLabel* Label_Problem = nullptr;
    QPushButton* Button_OK = nullptr;
    QPushButton* Button_Cancel = nullptr;

private:
    void tryAccept();

    QStringList headers_;
    std::vector<std::pair<MappedField, std::vector<QComboBox*>>> lists_;
};
