// The help page and the mail to the support, opened with the operator's own programs.
#include <QPushButton>

#include "app/form_main.h"
#include "app/support_links.h"
#include "platform/guarded.h"

void TForm_Main::connectLinkHandlers() {
    connect(BitBtn_WebHelp, &QPushButton::clicked, this, guarded(&TForm_Main::BitBtn_WebHelpClick));
    connect(BitBtn_SendMail, &QPushButton::clicked, this,
            guarded(&TForm_Main::BitBtn_SendMailClick));
}

void TForm_Main::BitBtn_WebHelpClick() {
    urlOpener_->open(QUrl(HelpPageAddress()));
}

void TForm_Main::BitBtn_SendMailClick() {
    urlOpener_->open(supportMailUrl(SupportMailAddress()));
}
