// The postal-code dictionary in the window, with "〒→住所" on: Enter in a postal-code field
// fills the empty first address line, a destination code that does not match its address is
// warned of, and a code the order-mail reader did not find is looked up from the address.
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>

#include "app/form_main.h"
#include "app/limited_line_edit.h"
#include "app/pixel_font.h"
#include "app/postal_check_loader.h"
#include "app/town_choice_popup.h"
#include "postal/postal_code.h"
#include "postal/postal_lookup.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs handler when the focus leaves a watched field for another control of the window; the
// focus going with the window or into a popup leaves nothing.
class FocusLeaveFilter : public QObject {
public:
    FocusLeaveFilter(QObject* parent, std::function<void()> handler)
        : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                handler_();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};

}  // namespace

void TForm_Main::createPostalControls() {
    // On the caption line of the destination, right of the postal-code field; the address
    // warning keeps the line of the field.
    CheckBox_ZipToAddress = new QCheckBox(u"〒→住所"_s, Panel1);
    CheckBox_ZipToAddress->setObjectName(u"CheckBox_ZipToAddress"_s);
    CheckBox_ZipToAddress->setGeometry(220, 5, 84, 18);
    CheckBox_ZipToAddress->setToolTip(
        u"郵便番号からおところ①を入力し、郵便番号とおところが合っているかを確かめます"_s);
    CheckBox_ZipToAddress->setFocusPolicy(Qt::NoFocus);
    setPixelFont(CheckBox_ZipToAddress, 12);

    Label_PostalWarning = new QLabel(Panel1);
    Label_PostalWarning->setObjectName(u"Label_PostalWarning"_s);
    Label_PostalWarning->setGeometry(306, 6, 369, 16);
    setPixelFont(Label_PostalWarning, 13);
    QPalette palette = Label_PostalWarning->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    Label_PostalWarning->setPalette(palette);
}

void TForm_Main::connectPostalHandlers() {
    connect(CheckBox_ZipToAddress, &QCheckBox::toggled, this,
            guarded(&TForm_Main::CheckBox_ZipToAddressClick));
    auto* leaving = new FocusLeaveFilter(
        this, [this] { runGuarded(*prompter_, [this] { checkPostalAgreement(); }); });
    for (LimitedLineEdit* field : {Edit_Zip, Edit_Add1, Edit_Add2}) {
        field->installEventFilter(leaving);
        // The warning holds until the code or the address changes.
        connect(field, &QLineEdit::textChanged, Label_PostalWarning, [this] {
            Label_PostalWarning->clear();
            Label_PostalWarning->setToolTip({});
        });
    }
}

void TForm_Main::CheckBox_ZipToAddressClick() {
    if (CheckBox_ZipToAddress->isChecked()) {
        startLoadingPostal();
    } else {
        Label_PostalWarning->clear();
        Label_PostalWarning->setToolTip({});
    }
}

void TForm_Main::startLoadingPostal() {
    // Never on the way to the first paint: the window shows at once, and the dictionary is
    // ready by the time the operator first presses Enter in a postal code (a lookup asked for
    // sooner waits for the reading under way).
    if (painted_ && CheckBox_ZipToAddress->isChecked()) {
        startReadingPostalIndex();
    }
}

void TForm_Main::checkPostalAgreement() {
    if (!CheckBox_ZipToAddress->isChecked()) {
        return;
    }
    // The same check as the order list's, so that the two never disagree about an address.
    const QString warning = postalDisagreement(destinationEdits().texts());
    Label_PostalWarning->setText(warning);
    // A long meaning runs past the window's edge; the tip shows it whole.
    Label_PostalWarning->setToolTip(warning);
}

bool TForm_Main::fillAddressFromCode(LimitedLineEdit* zip, LimitedLineEdit* address) {
    if (!CheckBox_ZipToAddress->isChecked() || !address->text().isEmpty()) {
        return false;
    }
    const std::optional<quint32> code = parsePostalCode(zip->text());
    if (!code) {
        return false;
    }
    const QStringList places = addressTextsOf(PostalDictionary::builtIn(), zip->text());
    if (places.isEmpty()) {
        focusNextChild();
        // After the next field's own guidance.
        Panel_HelpMess->setText(u"郵便番号 %1 は見つかりません"_s.arg(formatPostalCode(*code)));
        return true;
    }
    const auto fill = [this, address](const QString& place) {
        if (!place.isEmpty()) {
            address->setText(place);
            if (address == Edit_Add1) {
                forgetUndoPoint();
            }
        }
        focusNextChild();
    };
    if (places.size() == 1) {
        fill(places.first());
        return true;
    }
    auto* popup = new TownChoicePopup(places, this);
    connect(popup, &TownChoicePopup::answered, this,
            [this, fill](const QString& place) { runGuarded(*prompter_, [&] { fill(place); }); });
    popup->showUnder(*address);
    return true;
}

bool TForm_Main::lookUpMissingCode(Destination& destination) const {
    if (!CheckBox_ZipToAddress->isChecked() || !destination.zip.isEmpty() ||
        destination.add1.isEmpty()) {
        return false;
    }
    const AddressCode found =
        codeOfAddress(AddressIndex::builtIn(), destination.add1 + destination.add2);
    if (found.outcome != AddressCode::Outcome::One) {
        return false;
    }
    destination.zip = formatPostalCode(found.codes.first());
    return true;
}
