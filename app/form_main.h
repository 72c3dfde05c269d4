#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/address_edits.h"
#include "app/guarded.h"
#include "app/order_list_host.h"
#include "app/prompter.h"
#include "app/transfer_undo_point.h"
#include "app/url_opener.h"
#include "import/order.h"
#include "print/paper_kind.h"
#include "shop_files/paper_setup.h"

class DatePicker;
class LimitedLineEdit;
class OrderListWindow;
class PrinterSetupDialog;
class QCheckBox;
class QComboBox;
class QDialog;
class QDateTimeEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabBar;
class QToolButton;
class TForm_SLIP97YPrn;
class TPackPrinter;
class TNumEdit;
struct BatchHooks;
struct BatchResult;
struct InvoiceItem;
struct InvoiceValues;
struct MainSettings;
struct PrintPositionTarget;
struct SlipFields;

/// The one working window. Its controls carry the names the rest of the program knows them by;
/// handlers read and write the controls' texts directly.
class TForm_Main : public QWidget, private OrderListHost {
    Q_OBJECT

public:
    /// prompter: who answers questions; null means message boxes over this window.
    /// printerSetup: the printer setup dialog; null means the system's print dialog.
    explicit TForm_Main(Prompter* prompter = nullptr, PrinterSetupDialog* printerSetup = nullptr,
                        QWidget* parent = nullptr);
    ~TForm_Main() override;

    Prompter& prompter() const override { return *prompter_; }
    /// Who opens the help page and the support mail; the desktop's programs unless set.
    void setUrlOpener(UrlOpener* opener) { urlOpener_ = opener; }
    /// The folder of the settings, sender and registration files; the working folder at the
    /// window's showing unless set.
    void setFilesFolder(const QString& folder) { filesFolder_ = folder; }

    // Fills and arranges the window the first time it is shown.
    void FormShow();
    void Edit_Cls();
    void Edit_Warning();
    void Edit_Cls_My();
    void BitBtn_CLSClick();
    void BitBtn_MemoCLSClick();
    void SpeedButton_F2Click();
    void Memo1Change();
    // Prints the chosen paper kind after asking (F11, "印刷").
    void SpeedButton_F11Click();
    // Shows the page F11 would print (F12, "ﾌﾟﾚﾋﾞｭｰ"); its print button runs F11
    // (form_main_preview.cpp).
    void SpeedButton_F12Click();

    // The order list (form_main_order_list.cpp): F9 and "一括印刷" open it, one at a time.
    void SpeedButton_F9Click();

    // Settings file (form_main_settings.cpp).
    void ReadSettings(const QString& path);
    // Writes the settings file; runs once, when the window closes.
    void FormDestroy();

    // Sender registry (form_main_senders.cpp).
    void BitBtn_MyClick();
    void PageControl_MyChange();
    void SpeedButton_readMyClick();
    void CheckBox_MyClick();

    // Printer registration (form_main_printer.cpp).
    // Loads the chosen paper kind's registration into the printer labels and applies it.
    void SpeedButton_PrnIdGetClick();
    // Makes the printer of Label_PrinterIndex current and shows it in the printer group.
    void SpeedButton_PRNSETClick();
    // Lets the operator set up a printer and registers it for the chosen paper kind.
    void BitBtn_PrnSetClick();
    // Open the print-position dialog modally.
    void BitBtn_PrnSet2Click();
    void SpeedButton_F6Click();
    // Printer setup without registration (F7).
    void SpeedButton_F7Click();
    /// What the print-position dialog registers the offsets for, read from the printer group.
    PrintPositionTarget printPositionTarget() const;
    /// The print-position dialog BitBtn_PrnSet2Click opens, made when it is first opened.
    TForm_SLIP97YPrn& printPositionDialog();

    // Delivery-note and receipt fields (form_main_documents.cpp).
    // The operator chose a paper kind: its printer, its group and its document number.
    void ComboBox_SELChange();
    /// The kind chosen in the paper-kind list; none when no entry is chosen.
    std::optional<PaperKind> chosenPaperKind() const;
    /// The number field of the chosen paper kind's document; null for the kinds without one.
    TNumEdit* documentNumberField() const;
    // Recomputes the delivery note's amount and total.
    void NumEdit_Change();
    // Keys of the quantity and the receipt amount; true when the key was consumed.
    bool NumEdit_KeyDown(int key);

    // The qualified-invoice form (form_main_invoice.cpp).
    void CheckBox_InvoiceClick();
    /// The form's controls show while it is chosen (the item lines' figures only with an A5
    /// paper kind).
    void showInvoiceForm();
    bool invoiceFormOn() const;
    /// The form's values for the slips: off, only that it is off.
    InvoiceValues invoiceValues() const;
    /// Throws AppError when the form is on for an A5 paper kind and the registration number is
    /// missing or not "T" and 13 digits.
    void requireRegistrationNumber() const;
    /// After a document printed in the invoice form: its number field shows the next number.
    void invoicePrinted();

    // Transfer from pasted text: fills the destination fields from the paste box's lines and
    // leaves the cleaned lines there.
    void BitBtn_1Click();
    // Shows the paste box's guidance.
    void Memo1Enter();

    // The order-mail reader and taking a transfer back (form_main_mail_reader.cpp).
    /// Fills the destination fields as a transfer does, after recording where "元に戻す" goes
    /// back to; the focus goes to the postal code.
    void putDestination(const Destination& destination);
    // Puts back what the last transfer or chosen order changed: the destination fields, the
    // warnings, the paste and wrapping boxes, and the items and amounts an order replaced.
    void BitBtn_UndoClick();

    // The postal-code dictionary in the window (form_main_postal.cpp).
    // The operator turned "〒→住所" on or off.
    void CheckBox_ZipToAddressClick();
    // Tells in the postal warning whether the destination's code and address disagree.
    void checkPostalAgreement();

    // Keyboard flow (form_main_keys.cpp). Key-down handlers see a key before the field does and
    // leave it to the field; the character handler tells whether the character a key types is
    // swallowed.
    // Runs the action of a function key (F2, F7, F9, F11, F12); false for any other key.
    bool FunctionKeyDown(int key);
    void FormKeyDown(int key);
    void Edit_ZipKeyDown(int key);
    void Edit_G2KeyDown(int key);
    void Edit_MyZipKeyDown(int key);
    bool FormKeyPress(int key) const;
    // Field entry: the field's guidance text, and the caret at the end of its text.
    void Edit_ZipEnter(QLineEdit* field);
    void Edit_Add1Enter(QLineEdit* field);
    void Edit_Add2Enter(QLineEdit* field);
    void Edit_Custo1Enter(QLineEdit* field);
    void Edit_telEnter(QLineEdit* field);
    void Edit_G1Enter(QLineEdit* field);
    void Edit_MyZipEnter(QLineEdit* field);
    void Edit_MyADD1Enter(QLineEdit* field);
    void Edit_MyADD2Enter(QLineEdit* field);
    void Edit_MyEnter(QLineEdit* field);
    void Edit_MyTELEnter(QLineEdit* field);

    // Help page and support mail (form_main_links.cpp).
    void BitBtn_WebHelpClick();
    void BitBtn_SendMailClick();
    // Keep the postal code and the telephone number half-width, whoever changed them.
    void Edit_ZipChange();
    void Edit_telChange();

    // Regions.
    QFrame* Panel3 = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel4 = nullptr;
    QLabel* Panel_HelpMess = nullptr;
    QFrame* Panel_Fnc = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    // Paste box.
    QPlainTextEdit* Memo1 = nullptr;
    /// The wrapping box of the transfer, never seen: it keeps the lines the last plain transfer
    /// packed (the order-mail reader leaves it as it was), which an undo of the transfer puts
    /// back. The rows are measured by WrapBoxMeasure, not by this box. Made on first use, since
    /// its face and size load a font of their own.
    QPlainTextEdit* Memo2();
    QLabel* Label8 = nullptr;
    QPushButton* BitBtn_1 = nullptr;
    QPushButton* BitBtn_WebHelp = nullptr;
    QPushButton* BitBtn_SendMail = nullptr;
    QPushButton* BitBtn_MemoCLS = nullptr;
    // The operator's choice of the order-mail reader, and taking the last transfer back.
    QCheckBox* CheckBox_MailReader = nullptr;
    QPushButton* BitBtn_Undo = nullptr;

    // Destination.
    QLabel* Label_1 = nullptr;
    LimitedLineEdit* Edit_Zip = nullptr;
    QLabel* Label_Warning = nullptr;
    LimitedLineEdit* Edit_Add1 = nullptr;
    LimitedLineEdit* Edit_Add2 = nullptr;
    LimitedLineEdit* Edit_Custo1 = nullptr;
    LimitedLineEdit* Edit_tel = nullptr;
    QPushButton* BitBtn_CLS = nullptr;
    // The operator's choice of filling and checking the address from the postal code, and
    // the warning of a code that does not match the address.
    QCheckBox* CheckBox_ZipToAddress = nullptr;
    QLabel* Label_PostalWarning = nullptr;

    // Sender.
    QTabBar* PageControl_My = nullptr;
    QCheckBox* CheckBox_My = nullptr;
    LimitedLineEdit* Edit_MyZip = nullptr;
    LimitedLineEdit* Edit_MyADD1 = nullptr;
    LimitedLineEdit* Edit_MyADD2 = nullptr;
    LimitedLineEdit* Edit_My = nullptr;
    LimitedLineEdit* Edit_MyTEL = nullptr;
    QPushButton* BitBtn_My = nullptr;

    /// The destination's five edits, and the sender's.
    AddressEdits destinationEdits() const;
    AddressEdits senderEdits() const;

    // Items and printing.
    QLabel* Label_Font2 = nullptr;
    LimitedLineEdit* Edit_G1 = nullptr;
    LimitedLineEdit* Edit_G2 = nullptr;
    LimitedLineEdit* Edit_G3 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QComboBox* ComboBox_SEL = nullptr;
    QPushButton* BitBtn_PrnSet2 = nullptr;
    QLabel* Label_Prn_Top = nullptr;
    QLabel* Label_Prn_Left = nullptr;
    // The unit of the two offsets.
    QLabel* Label_PrnUnit = nullptr;
    QPushButton* BitBtn_PrnSet = nullptr;
    QGroupBox* GroupBox_2 = nullptr;
    QGroupBox* GroupBox_3 = nullptr;

    // Delivery note (GroupBox_2).
    DatePicker* DateTimePicker_ASLP_DATE = nullptr;
    TNumEdit* NumEdit_ASlipno = nullptr;
    TNumEdit* NumEdit_1 = nullptr;
    TNumEdit* NumEdit_2 = nullptr;
    TNumEdit* NumEdit_3 = nullptr;
    TNumEdit* NumEdit_11 = nullptr;
    TNumEdit* NumEdit_12 = nullptr;

    // Receipt (GroupBox_3).
    DatePicker* DateTimePicker_31 = nullptr;
    TNumEdit* NumEdit_31 = nullptr;
    TNumEdit* NumEdit_ASlipno_31 = nullptr;
    LimitedLineEdit* Edit_31 = nullptr;

    // The invoice form: its choice, each item line's quantity, unit price and rate, the
    // rounding of the tax, and the registration number of the sender tab.
    QCheckBox* CheckBox_Invoice = nullptr;
    std::array<TNumEdit*, 3> NumEdit_Quantity{};
    std::array<TNumEdit*, 3> NumEdit_Price{};
    std::array<QComboBox*, 3> ComboBox_Rate{};
    QComboBox* ComboBox_TaxRounding = nullptr;
    QLabel* Label_MyRegNo = nullptr;
    LimitedLineEdit* Edit_MyRegNo = nullptr;

    // Function keys F1 to F12 (index 0 to 11).
    std::array<QToolButton*, 12> SpeedButton_F{};

    // Never visible: state carried between handlers as text, and the print date.
    QLabel* Label_CurrentDir = nullptr;
    QLabel* Label_PrinterIndex = nullptr;
    QLabel* Label_dpix = nullptr;
    QLabel* Label_dpiy = nullptr;
    QLabel* Label_Font1 = nullptr;
    QDateTimeEdit* DateTimePicker_1 = nullptr;
    QCheckBox* CheckBox_Date_1 = nullptr;
    QComboBox* ComboBox_FontSize = nullptr;

    /// True until the printer of the stored paper kind is current (just after the first paint).
    bool printerPending() const { return printerPending_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// A slot that runs handler guarded: an error it raises is shown, the window stays open.
    auto guarded(void (TForm_Main::*handler)()) {
        return [this, handler] { runGuarded(*prompter_, [this, handler] { (this->*handler)(); }); };
    }
    void createPasteBox();
    void clearWrapBox();
    void createDestination();
    void createSender();
    void createItemsAndPrinting();
    void createDocumentGroups();
    void createGuidanceAndKeys();
    void createHiddenState();
    void createMailReaderControls();
    void createPostalControls();
    void createInvoiceControls();
    void connectInvoiceHandlers();
    std::vector<InvoiceItem> invoiceItems() const;
    // The invoice form's amount and total: the item lines' amounts added, then the shipping.
    void computeInvoiceAmounts();
    // The revenue stamp a receipt about to print in the invoice form needs, told on the
    // guidance line and in the receipt group's tip where it is above the first bracket's.
    void tellRevenueStamp(const SlipFields& fields);
    void showRegistrationNumber();
    // The sender tab's registration number as typed: kept (and written to the settings file at
    // once) when it is empty or "T" and 13 digits; false, with the reason told, otherwise.
    bool keepRegistrationNumber();
    void readInvoiceSettings(const MainSettings& settings);
    void writeInvoiceSettings(MainSettings& settings) const;
    void connectMailReaderHandlers();
    void connectPostalHandlers();
    void setTabOrderOfFields();
    void connectHandlers();
    void connectPrintHandlers();
    void connectSenderHandlers();
    void connectPrinterHandlers();
    void connectDocumentHandlers();
    // The window's fixed size, 670 pixels high outside its frame.
    void setDesignedSize();

    QString settingsPath() const;
    PrinterSetupDialog& printerSetup();
    void connectTransferHandlers();
    void connectLinkHandlers();
    void connectKeyHandlers();
    void connectPreviewHandlers();
    // The window's fields with the resolution of printer, as the print command would take them.
    SlipFields previewFields(const TPackPrinter& printer) const;
    // A function button beyond F2 and F11 (F9, F12): its caption and hint, enabled.
    void showFunctionButton(int key, const QString& caption, const QString& hint);
    void connectOrderListHandlers();
    // What the order list asks of the window (OrderListHost): the chosen paper kind's printer,
    // offsets and sender, and the document number field.
    QString shopFolder() const override;
    QString orderListQuestion(qsizetype count) override;
    BatchResult printOrderList(const std::vector<Order>& orders, const BatchHooks& hooks) override;
    bool previewOrderList(const std::vector<Order>& orders, QWidget* parent) override;
    // A row chosen in the order list fills the destination fields as a transfer does, and its
    // items and amounts where the order has them; 元に戻す takes it back.
    void showChosenOrder(const Order& order);
    GoodsFields goodsFields() const;
    void showGoods(const GoodsFields& goods);
    void enterField(QLineEdit* field, const QString& guidance);
    // The transfer's end, for either reader: the fields filled, the focus in the postal code.
    void fillDestination(const Destination& destination);
    void transferByOrderMail(const QString& pasted);
    // Where "元に戻す" goes back to: recorded before a transfer, forgotten once the operator
    // changes a destination field.
    void recordUndoPoint();
    void forgetUndoPoint();
    // Enter in a postal-code field with "〒→住所" on: fills the empty first address line from
    // the code and makes the Enter move (after the choice of a town, where the code has
    // several). False when it did nothing, and the Enter move is the caller's.
    bool fillAddressFromCode(LimitedLineEdit* zip, LimitedLineEdit* address);
    // The order-mail reader found an address without a code: the code, where exactly one
    // matches. True when it was filled.
    bool lookUpMissingCode(Destination& destination) const;
    // Reads the dictionary in the background, once the window is painted and the choice is on.
    void startLoadingPostal();
    // The PDF printer's file (form_main_pdf.cpp): where its save dialog starts, and telling
    // where a PDF went.
    QString pdfSuggestion() const;
    // The same for a batch of orders: the count stands where a single slip has the name.
    QString batchPdfSuggestion(std::size_t orderCount) const;
    void pdfSaved(const QString& file);
    // Sets the paper settings registered with the paper kind on the printer just made current,
    // telling the operator of a choice it no longer offers.
    void applyRegisteredPaper(const PaperSetup& registered);

    std::unique_ptr<Prompter> ownPrompter_;
    DesktopUrlOpener desktopUrlOpener_;
    UrlOpener* urlOpener_ = &desktopUrlOpener_;
    QPointer<QDialog> guideViewer_;  // one at a time
    QString filesFolder_;
    Prompter* prompter_ = nullptr;
    std::unique_ptr<PrinterSetupDialog> ownPrinterSetup_;
    PrinterSetupDialog* printerSetup_ = nullptr;
    TForm_SLIP97YPrn* printPositionDialog_ = nullptr;  // a child of the window, once made
    QPointer<OrderListWindow> orderList_;
    QPlainTextEdit* wrapBox_ = nullptr;  // Memo2, once made
    bool shown_ = false;
    bool painted_ = false;
    // While the window is being shown, making a printer current is left for after the first
    // paint; a print or a printer setup asked for before that makes it current first.
    bool startingUp_ = false;
    bool printerPending_ = false;
    // The paper settings of the registration just loaded, set with its printer.
    std::optional<PaperSetup> registeredPaper_;
    void applyPendingPrinter();
    bool settingsWritten_ = false;
    std::optional<TransferUndoPoint> undoPoint_;
    std::array<QString, 10> registrationNumbers_;
};
