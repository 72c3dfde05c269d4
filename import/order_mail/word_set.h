#pragma once

#include <QStringView>
#include <algorithm>
#include <bitset>
#include <initializer_list>
#include <memory>
#include <vector>

/// A fixed set of words looked for inside lines: one pass over the line, each character checked
/// against the words' first characters, the words tried only where one of them begins. The
/// readers ask many such sets about every line of a mail.
class WordSet {
public:
    WordSet(std::initializer_list<QStringView> words) : words_(words) {
        std::stable_sort(words_.begin(), words_.end(), [](QStringView a, QStringView b) {
            return a.front().unicode() < b.front().unicode();
        });
        auto firsts = std::make_unique<std::bitset<0x10000>>();
        for (const QStringView word : words_) {
            firsts->set(word.front().unicode());
        }
        firsts_ = std::move(firsts);
    }

    /// Some word of the set stands in text.
    bool foundIn(QStringView text) const {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if ((*firsts_)[text.at(i).unicode()] && foundAtStartOf(text.sliced(i))) {
                return true;
            }
        }
        return false;
    }

    /// Some word of the set begins text.
    bool foundAtStartOf(QStringView text) const {
        if (text.isEmpty() || !(*firsts_)[text.front().unicode()]) {
            return false;
        }
        const char16_t first = text.front().unicode();
        auto word =
            std::lower_bound(words_.begin(), words_.end(), first,
                             [](QStringView w, char16_t c) { return w.front().unicode() < c; });
        for (; word != words_.end() && word->front().unicode() == first; ++word) {
            if (text.startsWith(*word)) {
                return true;
            }
        }
        return false;
    }

private:
    std::vector<QStringView> words_;                      // by their first character
    std::unique_ptr<const std::bitset<0x10000>> firsts_;  // read unchecked: every index fits
};
