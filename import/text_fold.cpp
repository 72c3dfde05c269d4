#include "import/text_fold.h"

#include <algorithm>
#include <array>

namespace {

constexpr char16_t kVoicedMark = u'\uFF9E';
constexpr char16_t kSemiVoicedMark = u'\uFF9F';

struct KanaFold {
    char16_t full;
    char16_t half;
    char16_t mark;  // 0, or the voiced or semi-voiced mark that follows the base
};

// Sorted by full-width code for the binary search.
constexpr std::array<KanaFold, 102> kKanaFolds{{
    {u'\u3001', u'\uFF64', 0},  // 、
    {u'\u3002', u'\uFF61', 0},  // 。
    {u'\u300C', u'\uFF62', 0},  // 「
    {u'\u300D', u'\uFF63', 0},  // 」
    // The voiced and semi-voiced marks, combining or standing alone.
    {u'\u3099', kVoicedMark, 0},
    {u'\u309A', kSemiVoicedMark, 0},
    {u'\u309B', kVoicedMark, 0},
    {u'\u309C', kSemiVoicedMark, 0},
    {u'\u30A1', u'\uFF67', 0},                // ァ
    {u'\u30A2', u'\uFF71', 0},                // ア
    {u'\u30A3', u'\uFF68', 0},                // ィ
    {u'\u30A4', u'\uFF72', 0},                // イ
    {u'\u30A5', u'\uFF69', 0},                // ゥ
    {u'\u30A6', u'\uFF73', 0},                // ウ
    {u'\u30A7', u'\uFF6A', 0},                // ェ
    {u'\u30A8', u'\uFF74', 0},                // エ
    {u'\u30A9', u'\uFF6B', 0},                // ォ
    {u'\u30AA', u'\uFF75', 0},                // オ
    {u'\u30AB', u'\uFF76', 0},                // カ
    {u'\u30AC', u'\uFF76', kVoicedMark},      // ガ
    {u'\u30AD', u'\uFF77', 0},                // キ
    {u'\u30AE', u'\uFF77', kVoicedMark},      // ギ
    {u'\u30AF', u'\uFF78', 0},                // ク
    {u'\u30B0', u'\uFF78', kVoicedMark},      // グ
    {u'\u30B1', u'\uFF79', 0},                // ケ
    {u'\u30B2', u'\uFF79', kVoicedMark},      // ゲ
    {u'\u30B3', u'\uFF7A', 0},                // コ
    {u'\u30B4', u'\uFF7A', kVoicedMark},      // ゴ
    {u'\u30B5', u'\uFF7B', 0},                // サ
    {u'\u30B6', u'\uFF7B', kVoicedMark},      // ザ
    {u'\u30B7', u'\uFF7C', 0},                // シ
    {u'\u30B8', u'\uFF7C', kVoicedMark},      // ジ
    {u'\u30B9', u'\uFF7D', 0},                // ス
    {u'\u30BA', u'\uFF7D', kVoicedMark},      // ズ
    {u'\u30BB', u'\uFF7E', 0},                // セ
    {u'\u30BC', u'\uFF7E', kVoicedMark},      // ゼ
    {u'\u30BD', u'\uFF7F', 0},                // ソ
    {u'\u30BE', u'\uFF7F', kVoicedMark},      // ゾ
    {u'\u30BF', u'\uFF80', 0},                // タ
    {u'\u30C0', u'\uFF80', kVoicedMark},      // ダ
    {u'\u30C1', u'\uFF81', 0},                // チ
    {u'\u30C2', u'\uFF81', kVoicedMark},      // ヂ
    {u'\u30C3', u'\uFF6F', 0},                // ッ
    {u'\u30C4', u'\uFF82', 0},                // ツ
    {u'\u30C5', u'\uFF82', kVoicedMark},      // ヅ
    {u'\u30C6', u'\uFF83', 0},                // テ
    {u'\u30C7', u'\uFF83', kVoicedMark},      // デ
    {u'\u30C8', u'\uFF84', 0},                // ト
    {u'\u30C9', u'\uFF84', kVoicedMark},      // ド
    {u'\u30CA', u'\uFF85', 0},                // ナ
    {u'\u30CB', u'\uFF86', 0},                // ニ
    {u'\u30CC', u'\uFF87', 0},                // ヌ
    {u'\u30CD', u'\uFF88', 0},                // ネ
    {u'\u30CE', u'\uFF89', 0},                // ノ
    {u'\u30CF', u'\uFF8A', 0},                // ハ
    {u'\u30D0', u'\uFF8A', kVoicedMark},      // バ
    {u'\u30D1', u'\uFF8A', kSemiVoicedMark},  // パ
    {u'\u30D2', u'\uFF8B', 0},                // ヒ
    {u'\u30D3', u'\uFF8B', kVoicedMark},      // ビ
    {u'\u30D4', u'\uFF8B', kSemiVoicedMark},  // ピ
    {u'\u30D5', u'\uFF8C', 0},                // フ
    {u'\u30D6', u'\uFF8C', kVoicedMark},      // ブ
    {u'\u30D7', u'\uFF8C', kSemiVoicedMark},  // プ
    {u'\u30D8', u'\uFF8D', 0},                // ヘ
    {u'\u30D9', u'\uFF8D', kVoicedMark},      // ベ
    {u'\u30DA', u'\uFF8D', kSemiVoicedMark},  // ペ
    {u'\u30DB', u'\uFF8E', 0},                // ホ
    {u'\u30DC', u'\uFF8E', kVoicedMark},      // ボ
    {u'\u30DD', u'\uFF8E', kSemiVoicedMark},  // ポ
    {u'\u30DE', u'\uFF8F', 0},                // マ
    {u'\u30DF', u'\uFF90', 0},                // ミ
    {u'\u30E0', u'\uFF91', 0},                // ム
    {u'\u30E1', u'\uFF92', 0},                // メ
    {u'\u30E2', u'\uFF93', 0},                // モ
    {u'\u30E3', u'\uFF6C', 0},                // ャ
    {u'\u30E4', u'\uFF94', 0},                // ヤ
    {u'\u30E5', u'\uFF6D', 0},                // ュ
    {u'\u30E6', u'\uFF95', 0},                // ユ
    {u'\u30E7', u'\uFF6E', 0},                // ョ
    {u'\u30E8', u'\uFF96', 0},                // ヨ
    {u'\u30E9', u'\uFF97', 0},                // ラ
    {u'\u30EA', u'\uFF98', 0},                // リ
    {u'\u30EB', u'\uFF99', 0},                // ル
    {u'\u30EC', u'\uFF9A', 0},                // レ
    {u'\u30ED', u'\uFF9B', 0},                // ロ
    {u'\u30EF', u'\uFF9C', 0},                // ワ
    {u'\u30F2', u'\uFF66', 0},                // ヲ
    {u'\u30F3', u'\uFF9D', 0},                // ン
    {u'\u30F4', u'\uFF73', kVoicedMark},      // ヴ
    // ヷ and ヺ are ワ and ヲ with the voiced mark; ヮ ヰ ヱ ヵ ヶ ヸ ヹ have no half-width form.
    {u'\u30F7', u'\uFF9C', kVoicedMark},  // ヷ
    {u'\u30FA', u'\uFF66', kVoicedMark},  // ヺ
    {u'\u30FB', u'\uFF65', 0},            // ・
    {u'\u30FC', u'\uFF70', 0},            // ー
    // The full-width white parentheses ｟ ｠.
    {u'\uFF5F', u'\u2985', 0},
    {u'\uFF60', u'\u2986', 0},
    // The full-width signs ￠ to ￦.
    {u'\uFFE0', u'\u00A2', 0},
    {u'\uFFE1', u'\u00A3', 0},
    {u'\uFFE2', u'\u00AC', 0},
    {u'\uFFE3', u'\u00AF', 0},
    {u'\uFFE4', u'\u00A6', 0},
    {u'\uFFE5', u'\u00A5', 0},
    {u'\uFFE6', u'\u20A9', 0},
}};

const KanaFold* findFold(char16_t c) {
    const auto* it =
        std::lower_bound(kKanaFolds.begin(), kKanaFolds.end(), c,
                         [](const KanaFold& fold, char16_t u) { return fold.full < u; });
    return it != kKanaFolds.end() && it->full == c ? it : nullptr;
}

}  // namespace

QString ZenToHan(QStringView text) {
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'\uFF01' && u <= u'\uFF5E') {
            folded.append(QChar(char16_t(u - 0xFEE0)));
        } else if (u == u'\u3000') {
            folded.append(u' ');
        } else if (const KanaFold* fold = findFold(u)) {
            folded.append(QChar(fold->half));
            if (fold->mark != 0) {
                folded.append(QChar(fold->mark));
            }
        } else {
            folded.append(c);
        }
    }
    return folded;
}
