#pragma once

#include <QDialog>

class QTextBrowser;
class QUrl;

/// The user guide in a window of its own, beside the main window (not modal): its Markdown
/// with its pictures, and the table of contents' links going to their headings.
class GuideViewer : public QDialog {
    Q_OBJECT

public:
    GuideViewer(const QString& guideFile, QWidget* parent);

    QTextBrowser* text() const { return text_; }

private:
    void follow(const QUrl& link);

    QTextBrowser* text_;
};
