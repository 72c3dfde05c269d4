// The help page and the mail to the support, opened with the operator's own programs; without
// a help page of the build, the user guide installed with the program.
#include <QPushButton>

#include "app/form_main.h"
#include "app/guarded.h"
#include "app/guide_viewer.h"
#include "app/support_links.h"
#include "app/user_guide.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

void TForm_Main::connectLinkHandlers() {
    connect(BitBtn_WebHelp, &QPushButton::clicked, this, guarded(&TForm_Main::BitBtn_WebHelpClick));
    connect(BitBtn_SendMail, &QPushButton::clicked, this,
            guarded(&TForm_Main::BitBtn_SendMailClick));
}

void TForm_Main::BitBtn_WebHelpClick() {
    if (!HelpPageAddress().isEmpty()) {
        urlOpener_->open(QUrl(HelpPageAddress()));
        return;
    }
    if (guideViewer_ != nullptr) {
        guideViewer_->raise();
        guideViewer_->activateWindow();
        return;
    }
    const QString guide = userGuideFile();
    if (guide.isEmpty()) {
        throw AppError(u"ご利用ガイドが見つかりません。プログラムを入れ直してください"_s);
    }
    guideViewer_ = new GuideViewer(guide, this);
    guideViewer_->show();
}

void TForm_Main::BitBtn_SendMailClick() {
    urlOpener_->open(supportMailUrl(SupportMailAddress()));
}
