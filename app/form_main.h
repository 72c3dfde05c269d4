#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "app/address_record.h"
#include "app/main_settings.h"
#include "platform/prompter.h"
#include "platform/url_opener.h"

class LimitedLineEdit;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabBar;
class QToolButton;

/// The one working window. Its controls carry the names the rest of the program knows them by;
/// handlers read and write the controls' texts directly.
class TForm_Main : public QWidget {
    Q_OBJECT

public:
    /// prompter: who answers questions; null means message boxes over this window.
    explicit TForm_Main(Prompter* prompter = nullptr, QWidget* parent = nullptr);
    ~TForm_Main() override;

    Prompter& prompter() const { return *prompter_; }
    /// Who opens the help page and the support mail; the desktop's programs unless set.
    void setUrlOpener(UrlOpener* opener) { urlOpener_ = opener; }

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

    // Settings file (form_main_settings.cpp).
    void ReadSettings(const QString& path);
    // Writes the settings file; runs once, when the window closes.
    void FormDestroy();

    // Sender registry (form_main_senders.cpp).
    void BitBtn_MyClick();
    void PageControl_MyChange();
    void SpeedButton_readMyClick();
    void CheckBox_MyClick();

    // Transfer from pasted text: fills the destination fields from the paste box's lines and
    // leaves the cleaned lines there.
    void BitBtn_1Click();
    // Shows the paste box's guidance.
    void Memo1Enter();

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
    QPlainTextEdit* Memo2 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* BitBtn_1 = nullptr;
    QPushButton* BitBtn_WebHelp = nullptr;
    QPushButton* BitBtn_SendMail = nullptr;
    QPushButton* BitBtn_MemoCLS = nullptr;

    // Destination.
    QLabel* Label_1 = nullptr;
    LimitedLineEdit* Edit_Zip = nullptr;
    QLabel* Label_Warning = nullptr;
    LimitedLineEdit* Edit_Add1 = nullptr;
    LimitedLineEdit* Edit_Add2 = nullptr;
    LimitedLineEdit* Edit_Custo1 = nullptr;
    LimitedLineEdit* Edit_tel = nullptr;
    QPushButton* BitBtn_CLS = nullptr;

    // Sender.
    QTabBar* PageControl_My = nullptr;
    QCheckBox* CheckBox_My = nullptr;
    LimitedLineEdit* Edit_MyZip = nullptr;
    LimitedLineEdit* Edit_MyADD1 = nullptr;
    LimitedLineEdit* Edit_MyADD2 = nullptr;
    LimitedLineEdit* Edit_My = nullptr;
    LimitedLineEdit* Edit_MyTEL = nullptr;
    QPushButton* BitBtn_My = nullptr;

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
    QPushButton* BitBtn_PrnSet = nullptr;
    QGroupBox* GroupBox_2 = nullptr;
    QGroupBox* GroupBox_3 = nullptr;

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

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createPasteBox();
    void createDestination();
    void createSender();
    void createItemsAndPrinting();
    void createGuidanceAndKeys();
    void createHiddenState();
    void setTabOrderOfFields();
    void connectHandlers();
    void connectPrintHandlers();
    void connectSenderHandlers();

    QString settingsPath() const;
    AddressRecord senderRecord() const;
    void showSender(const AddressRecord& sender);
    void connectTransferHandlers();
    void connectLinkHandlers();

    std::unique_ptr<Prompter> ownPrompter_;
    DesktopUrlOpener desktopUrlOpener_;
    UrlOpener* urlOpener_ = &desktopUrlOpener_;
    Prompter* prompter_ = nullptr;
    bool shown_ = false;
    bool settingsWritten_ = false;
    // The settings as read at start. What no control holds yet (the delivery-note and receipt
    // values) is written back from here, so it is kept across runs.
    MainSettings keptSettings_;
};
