/*
 * Counts words by repeated search, with CountWords adding up the single counts.
 */
#include "import/count_word.h"

qsizetype CountWord(QStringView text, QStringView word) {
    // An empty word would match without moving the search on, and the loop would never end.
    if (word.isEmpty()) {
        return 0;
    }
    qsizetype count = 0;
    qsizetype from = text.indexOf(word);
    while (from >= 0) {
        ++count;
        from = text.indexOf(word, from + word.size());
    }
    return count;
}

qsizetype CountWords(QStringView text, std::span<const QStringView> words) {
    qsizetype count = 0;
    for (const QStringView word : words) {
        count += CountWord(text, word);
    }
    return count;
}
