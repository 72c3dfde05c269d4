#include "app/url_opener.h"

#include <QDesktopServices>

void DesktopUrlOpener::open(const QUrl& url) { QDesktopServices::openUrl(url); }
