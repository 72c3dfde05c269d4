#pragma once

#include <QString>
#include <QStringView>
#include <array>

#include "import/work_lines.h"

/// The 22 characters that make up postal codes and telephone numbers: "0" to "9", "-", "０" to
/// "９" and "－".
extern const std::array<QStringView, 22> DigitCharacters;

enum class ZipTelVerdict { None, PostalCode, Telephone };

/// By counting digit characters only: eight of them and nothing else is a postal code; eleven
/// characters or more with at most one other character is a telephone number.
ZipTelVerdict ZipTelCheck(QStringView text);

/// Splits a leading postal code off its line: when the first 8 code units of a line are a postal
/// code and more than 6 code units follow (at most 80 are kept), the line keeps the code and the
/// rest goes, unchanged, into the first following line that is empty; with none, it is dropped.
void OneLine(WorkLines& lines);

struct ZipTel {
    QString zip;
    QString tel;
};

/// Takes the first postal code and the first telephone number; every line that is either one
/// is emptied, taken or not.
ZipTel ZipTelPass(WorkLines& lines);
