#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "import/order_csv/column_mapping.h"
#include "text/destination.h"

class OrderListHost;
class OrderListModel;
class QLabel;
class QPushButton;
class QTableView;
struct Order;
struct OrderFile;

/// The order list: orders from shop exports and pasted mails, checked, edited and printed as
/// one job with the main window's paper kind, printer, offsets and sender, which it asks of its
/// host. The list is kept in
/// the working folder, written once after each action that changed it, and comes back at the
/// next start, until it is cleared.
class OrderListWindow : public QWidget {
    Q_OBJECT

public:
    /// A window of parent's, reading and writing the files of host's folder.
    OrderListWindow(OrderListHost& host, QWidget* parent);
    ~OrderListWindow() override;

    /// Asks for the order file to open; an empty text when the operator cancels. A file dialog
    /// unless set.
    void setFileChooser(std::function<QString()> chooser) { chooseFile_ = std::move(chooser); }
    /// Asks where to save a file, starting from the suggested path; an empty text when the
    /// operator cancels. A file dialog unless set.
    void setSaveFileChooser(std::function<QString(const QString&)> chooser) {
        chooseSaveFile_ = std::move(chooser);
    }

    /// Reads an order file into the list, asking for the columns when its headers are not known.
    void openFile(const QString& path);
    /// Reads several pasted order mails into the list.
    void addMails(const QString& pasted);

    OrderListModel& model() const { return *model_; }

    QTableView* Table_Orders = nullptr;
    QPushButton* Button_OpenCsv = nullptr;
    QPushButton* Button_Paste = nullptr;
    QPushButton* Button_CheckAll = nullptr;
    QPushButton* Button_CheckNone = nullptr;
    QPushButton* Button_Delete = nullptr;
    /// Shows and edits the current row's items with their quantity, price and rate.
    QPushButton* Button_Items = nullptr;
    QPushButton* Button_Preview = nullptr;
    QPushButton* Button_Print = nullptr;
    QPushButton* Button_Export = nullptr;
    QPushButton* Button_Tracking = nullptr;
    QPushButton* Button_Clear = nullptr;
    QPushButton* Button_Close = nullptr;
    QLabel* Label_Summary = nullptr;

Q_SIGNALS:
    /// The operator chose a row's order for the main window's fields.
    void orderChosen(const Order& order);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void connectControls();
    auto guarded(void (OrderListWindow::*handler)());

    void openClick();
    void pasteClick();
    void deleteClick();
    void itemsClick();
    void clearClick();
    void printClick();
    void previewClick();
    void exportClick();
    void trackingClick();
    QStringList senderNames() const;
    void rowActivated(int row);

    void addRead(const OrderFile& read, const QString& fileName);
    std::vector<ColumnMapping> storedMappings();
    void rememberMapping(const ColumnMapping& mapping);
    void restore();
    /// Runs an operator's action that may change many rows; the list is written once after it.
    void asOneWrite(const std::function<void()>& action);
    void listChanged();
    void save();
    void showOrderNumbers();
    void startPostalCheck();

    QString folderFile(const QString& name) const;

    OrderListHost& host_;
    OrderListModel* model_ = nullptr;
    std::function<QString()> chooseFile_;
    std::function<QString(const QString&)> chooseSaveFile_;
    bool restoring_ = false;
    // A mapping file that could not be read and stays where it is; told once, then passed by.
    QString unreadableMappings_;
    // Inside asOneWrite: changes wait for its end to be written.
    bool holdingWrites_ = false;
    bool writePending_ = false;
};
