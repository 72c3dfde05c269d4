#pragma once

#include <QStringView>
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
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
        for (const QStringView word : words_) {
            const char16_t first = word.front().unicode();
            firsts_[first >> 6] |= std::uint64_t{1} << (first & 63);
        }
    }

    /// Some word of the set stands in text.
    bool foundIn(QStringView text) const {
        for (const QChar* c = text.begin(); c != text.end(); ++c) {
            if (mayBegin(c->unicode()) && foundAtStartOf(text.sliced(c - text.begin()))) {
                return true;
            }
        }
        return false;
    }

    /// Some word of the set begins text.
    bool foundAtStartOf(QStringView text) const {
        if (text.isEmpty() || !mayBegin(text.front().unicode())) {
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
    bool mayBegin(char16_t c) const { return (firsts_[c >> 6] >> (c & 63)) & 1; }

    std::vector<QStringView> words_;            // by their first character
    std::array<std::uint64_t, 1024> firsts_{};  // a bit for each UTF-16 unit that begins a word
};
