#pragma once

#include <QString>
#include <QStringView>
#include <optional>

/// A postal code's seven digits as a number: "1000001", "100-0001", "１００－０００１" and
/// "〒100-0001" all read as 1000001. Blanks around it are allowed; anything else (a code of
/// another length, a letter) is no postal code.
std::optional<quint32> parsePostalCode(QStringView text);

/// "NNN-NNNN".
QString formatPostalCode(quint32 code);
