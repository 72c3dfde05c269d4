#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

/// An error the operator is told about: its message is shown as it is, in Japanese.
class AppError : public std::exception {
public:
    explicit AppError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

/// A text that should have been a whole number was not.
class ConvertError : public AppError {
public:
    using AppError::AppError;
};
