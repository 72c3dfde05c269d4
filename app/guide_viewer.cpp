/*
 * Shows a Markdown guide in a window of its own and handles its links itself. The constructor
 * loads the file with automatic link opening switched off, so a click goes to follow(), which
 * either scrolls to a heading in the loaded text or passes the address to the desktop.
 */
#include "app/guide_viewer.h"

#include <QDesktopServices>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

#include "app/user_guide.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QSize kViewerSize(760, 680);

}  // namespace

GuideViewer::GuideViewer(const QString& guideFile, QWidget* parent)
    : QDialog(parent, Qt::Window), text_(new QTextBrowser(this)) {
    setObjectName(u"GuideViewer"_s);
    setWindowTitle(u"rivo 送り状印刷 ご利用ガイド"_s);
    // Closing destroys the dialog, so a plain pointer to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(kViewerSize);
    text_->setObjectName(u"GuideText"_s);
    // Headings of Markdown carry no anchors here: the links are followed by hand.
    text_->setOpenLinks(false);
    text_->setSource(QUrl::fromLocalFile(guideFile), QTextDocument::MarkdownResource);
    connect(text_, &QTextBrowser::anchorClicked, this, &GuideViewer::follow);

    auto* close = new QPushButton(u"閉じる"_s, this);
    close->setObjectName(u"GuideClose"_s);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(close, 0, Qt::AlignRight);
}

void GuideViewer::follow(const QUrl& link) {
    // Only a bare fragment such as #printing stays in this window. A link like other.md#printing
    // has a path, so it is resolved against the guide's location and opened outside.
    if (!link.hasFragment() || !link.path().isEmpty()) {
        QDesktopServices::openUrl(text_->source().resolved(link));
        return;
    }
    // The first matching heading wins; without a match the view stays put.
    for (QTextBlock block = text_->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 &&
            fragmentNamesHeading(link.fragment(QUrl::FullyDecoded), block.text())) {
            // From the end back to the heading, so that the heading comes to the top.
            text_->moveCursor(QTextCursor::End);
            text_->setTextCursor(QTextCursor(block));
            text_->ensureCursorVisible();
            return;
        }
    }
}
