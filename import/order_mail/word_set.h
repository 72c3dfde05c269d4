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
    WordSet(std::initializer_list<QStringView> words)
        : words_(words), firsts_(std::make_unique<std::bitset<0x10000>>()) {
        std::stable_sort(words_.begin(), words_.end(), [](QStringView a, QStringView b) {
            return a.front().unicode() < b.front().unicode();
        });
        for (const QStringView word : words_) {
            firsts_->set(word.front().unicode());
        }
    }

    /// Some word of the set stands in text.
    bool foundIn(QStringView text) const {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text.at(i).unicode();
            if (!firsts_->test(c)) {
                continue;
            }
            const QStringView rest = text.sliced(i);
            auto word = std::lower_bound(
                words_.begin(), words_.end(), c,
                [](QStringView w, char16_t first) { return w.front().unicode() < first; });
            for (; word != words_.end() && word->front().unicode() == c; ++word) {
                if (rest.startsWith(*word)) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    std::vector<QStringView> words_;  // by their first character
    std::unique_ptr<std::bitset<0x10000>> firsts_;
};
