#pragma once

#include <QStringView>

/// How many times word occurs in text, exactly and case-sensitively, counted leftmost first and
/// without overlap ("aa" occurs once in "aaa"). An empty word occurs nowhere.
qsizetype CountWord(QStringView text, QStringView word);
