#include "app/address_edits.h"

#include <QLineEdit>

Destination AddressEdits::texts() const {
    return {zip->text(), add1->text(), add2->text(), name->text(), tel->text()};
}

void AddressEdits::show(const Destination& record) const {
    zip->setText(record.zip);
    add1->setText(record.add1);
    add2->setText(record.add2);
    name->setText(record.name);
    tel->setText(record.tel);
}
