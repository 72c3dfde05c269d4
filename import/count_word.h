#pragma once

#include <QStringView>
#include <span>

/// How many times word occurs in text, exactly and case-sensitively, counted leftmost first and
/// without overlap ("aa" occurs once in "aaa"). An empty word occurs nowhere.
qsizetype CountWord(QStringView text, QStringView word);

/// The sum of CountWord(text, word) over the words: words that contain one another all count.
qsizetype CountWords(QStringView text, std::span<const QStringView> words);
