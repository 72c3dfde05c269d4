#pragma once

#include <QString>
#include <QUrl>

/// The web address of the help page, set when the program is built.
QString HelpPageAddress();
/// The mail address of the support, set when the program is built.
QString SupportMailAddress();

/// A new mail to address with the subject "rivoへの問い合わせ" and empty copy fields. The
/// address goes in as the mail address only: a character of it cannot add fields to the mail.
QUrl supportMailUrl(const QString& address);
