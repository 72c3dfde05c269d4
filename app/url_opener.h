#pragma once

#include <QUrl>

/// Hands a web or mail address to the operator's browser or mail program. When none is
/// registered nothing happens: there is nothing the operator could do about it here.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QUrl& url) = 0;
};

/// Opens addresses with the desktop's registered programs.
class DesktopUrlOpener final : public UrlOpener {
public:
    void open(const QUrl& url) override;
};
