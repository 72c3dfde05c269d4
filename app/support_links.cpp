/*
 * Hands out the help and support addresses fixed at build time and forms the support mail's link.
 */
#include "app/support_links.h"

#include "app/build_settings.h"

using namespace Qt::Literals::StringLiterals;

QString HelpPageAddress() { return QString::fromUtf8(kHelpPageAddress); }

QString SupportMailAddress() { return QString::fromUtf8(kSupportMailAddress); }

QUrl supportMailUrl(const QString& address) {
    QUrl url;
    url.setScheme(u"mailto"_s);
    // DecodedMode takes the address literally: a "?" in it is escaped and starts no query.
    url.setPath(address, QUrl::DecodedMode);
    url.setQuery(u"subject=rivoへの問い合わせ&cc=&bcc=&"_s);
    return url;
}
