#include "import/order_mail/mail_captions.h"

#include <algorithm>
#include <optional>

#include "import/order_mail/caption_words.h"
#include "import/order_mail/line_content.h"
#include "import/order_mail/sentence_caption.h"
#include "import/order_mail/telephone_text.h"
#include "text/text_trim.h"

namespace {

using Kind = CaptionedLine::Kind;

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool isDecoration(QChar c) {
    static constexpr QStringView kDecorations = u"■□◆◇●○◎▼▽▲△★☆※♪◉・*=-─━～~>|_＿＊";
    return !isKanaOrKanji(c) && kDecorations.contains(c);
}

// What may stand between a caption and its value.
bool isSeparator(QChar c) {
    static constexpr QStringView kSeparatorMarks = u":=→⇒/.、,…";
    return !isKanaOrKanji(c) &&
           (isBlank(c) || isClosingBracket(c) || isDecoration(c) || kSeparatorMarks.contains(c));
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

qsizetype skipLeading(QStringView key, qsizetype pos) {
    while (pos < key.size() &&
           (isBlank(key.at(pos)) || isDecoration(key.at(pos)) || isOpeningBracket(key.at(pos)))) {
        ++pos;
    }
    return pos;
}

// The number of a list item at pos: ①, 1., 1), (1), 1．, 1、.
qsizetype skipEnumeration(QStringView key, qsizetype pos) {
    if (pos < key.size() && key.at(pos).unicode() >= 0x2460 && key.at(pos).unicode() <= 0x2473) {
        return pos + 1;
    }
    qsizetype end = pos;
    while (end < key.size() && end - pos < 3 && isAsciiDigit(key.at(end))) {
        ++end;
    }
    static constexpr QStringView kEnumerationEnds = u".)．、";
    if (end > pos && end < key.size() && kEnumerationEnds.contains(key.at(end))) {
        return end + 1;
    }
    return pos;
}

// The mark of a question or an answer in a question-and-answer notice: "Q.", "Q1:", "A．",
// "質問：", "回答："; the caption or value follows it.
qsizetype skipQuestionMark(QStringView key, qsizetype pos) {
    static constexpr QStringView kMarkFirsts = u"QA質回";
    static constexpr QStringView kMarkEnds = u".:)、";
    if (pos >= key.size() || !kMarkFirsts.contains(key.at(pos))) {
        return pos;
    }
    static constexpr QStringView kMarks[] = {u"質問", u"回答", u"Q", u"A"};
    for (const QStringView word : kMarks) {
        if (!key.sliced(pos).startsWith(word)) {
            continue;
        }
        qsizetype end = pos + word.size();
        while (end < key.size() && end - pos < 4 && isAsciiDigit(key.at(end))) {
            ++end;
        }
        if (end < key.size() && kMarkEnds.contains(key.at(end))) {
            return end + 1;
        }
        if (end == key.size() && word.size() > 1) {
            return end;
        }
        if (word.size() > 1 && end < key.size() && isBlank(key.at(end))) {
            return end;
        }
    }
    return pos;
}

qsizetype skipSeparators(QStringView key, qsizetype pos) {
    while (pos < key.size() && isSeparator(key.at(pos))) {
        ++pos;
    }
    return pos;
}

bool isSeparatorLine(QStringView key) {
    static constexpr QStringView kRuleMarks = u"#+.。/\\";
    int marks = 0;
    for (const QChar c : key) {
        if (isDecoration(c) || kRuleMarks.contains(c)) {
            ++marks;
        } else if (!isBlank(c)) {
            return false;
        }
    }
    return marks >= 3;
}

// A field caption ends where a separator, a qualifier in brackets or the line's end follows;
// the number captions may run straight into their digits (TEL03-…, 〒100-…).
bool captionEndsAt(QStringView key, const CaptionWord<MailField>& word, qsizetype end) {
    if (end >= key.size() || isSeparator(key.at(end)) || isOpeningBracket(key.at(end))) {
        return true;
    }
    const QStringView rest = key.sliced(end);
    const bool name = word.meaning == MailField::Name || word.meaning == MailField::FamilyName ||
                      word.meaning == MailField::GivenName;
    static constexpr QStringView kSuffixes[] = {u"以下",     u"以降",     u"等",    u"など",
                                                u"フリガナ", u"ふりがな", u"ﾌﾘｶﾞﾅ", u"カナ",
                                                u"ｶﾅ",       u"かな"};
    for (const QStringView suffix : kSuffixes) {
        const bool reading =
            !suffix.startsWith(u'以') && !suffix.startsWith(u'等') && !suffix.startsWith(u'な');
        if (reading && !name) {
            continue;
        }
        if (rest.startsWith(suffix) &&
            (end + suffix.size() >= key.size() || isSeparator(key.at(end + suffix.size())) ||
             isOpeningBracket(key.at(end + suffix.size())))) {
            return true;
        }
    }
    if (word.text == u"〒") {
        return true;
    }
    // A question of a form ("お名前を教えてください") or an answer in a sentence ("住所は…です").
    if ((rest.startsWith(u'を') || rest.startsWith(u'は')) && takesSentenceValue(word.meaning)) {
        return true;
    }
    const bool number =
        word.meaning == MailField::PostalCode || word.meaning == MailField::Telephone ||
        word.meaning == MailField::SpareTelephone || word.meaning == MailField::OrderNumber;
    return number && (isAsciiDigit(key.at(end)) || key.at(end) == u'〒' || key.at(end) == u'+');
}

bool isReadingWord(QStringView text) {
    static constexpr QStringView kReadingWords[] = {u"フリガナ", u"ふりがな", u"ﾌﾘｶﾞﾅ", u"カナ",
                                                    u"ｶﾅ",       u"かな",     u"ヨミ",  u"よみ",
                                                    u"セイ",     u"メイ"};
    for (const QStringView word : kReadingWords) {
        if (text.contains(word)) {
            return true;
        }
    }
    return false;
}

struct FieldCaption {
    MailField field = MailField::None;
    MailBlock block = MailBlock::None;
    qsizetype end = 0;
};

// The end of "※必須", "*任意", "必須" at pos, or pos.
qsizetype requirementMarkEnd(QStringView key, qsizetype pos) {
    qsizetype end = pos;
    if (end < key.size() && (key.at(end) == u'※' || key.at(end) == u'*')) {
        ++end;
    }
    static constexpr QStringView kRequirements[] = {u"必須", u"任意"};
    for (const QStringView word : kRequirements) {
        if (key.sliced(end).startsWith(word)) {
            return end + word.size();
        }
    }
    return pos;
}

// A form's hint for its user: an example, or how to write the value.
bool isHint(QStringView inside) {
    static constexpr QStringView kHintWords[] = {u"例",       u"半角", u"全角",
                                                 u"ハイフン", u"桁",   u"e.g."};
    for (const QStringView word : kHintWords) {
        if (inside.contains(word)) {
            return true;
        }
    }
    return false;
}

// A reading written straight after a name caption (氏名カナ, お名前フリガナ).
qsizetype readingSuffix(QStringView key, qsizetype pos) {
    static constexpr QStringView kReadingSuffixes[] = {u"フリガナ", u"ふりがな", u"ﾌﾘｶﾞﾅ",
                                                       u"カナ",     u"ｶﾅ",       u"かな"};
    for (const QStringView word : kReadingSuffixes) {
        if (key.sliced(pos).startsWith(word)) {
            return word.size();
        }
    }
    return 0;
}

// The qualifiers in brackets after a caption: (フリガナ) makes it a reading, (姓) and (名) a
// part of the name, (お届け先) a block, (建物名) the building; others ((必須), (漢字)) are skipped.
void readQualifiers(QStringView key, FieldCaption& caption) {
    for (;;) {
        // 建物名等, 市区町村以下: the rest of the address from the city on.
        if (const QStringView rest = key.sliced(caption.end);
            rest.startsWith(u"以下") || rest.startsWith(u"以降")) {
            caption.field = caption.field == MailField::City ? MailField::Address : caption.field;
            caption.end += 2;
            continue;
        }
        if (const QStringView rest = key.sliced(caption.end);
            rest.startsWith(u"等") || rest.startsWith(u"など")) {
            caption.end += rest.startsWith(u"等") ? 1 : 2;
            continue;
        }
        if (const qsizetype suffix = readingSuffix(key, caption.end);
            suffix > 0 &&
            (caption.field == MailField::Name || caption.field == MailField::FamilyName ||
             caption.field == MailField::GivenName)) {
            caption.field = MailField::Reading;
            caption.end += suffix;
            continue;
        }
        qsizetype open = caption.end;
        while (open < key.size() && isBlank(key.at(open))) {
            ++open;
        }
        // "お名前 ※必須：", "電話番号 *任意:": a mark of the form before the separator.
        if (const qsizetype mark = requirementMarkEnd(key, open); mark > open) {
            caption.end = mark;
            continue;
        }
        if (open >= key.size() || !isOpeningBracket(key.at(open))) {
            return;
        }
        qsizetype close = open + 1;
        while (close < key.size() && close - open <= 20 && !isClosingBracket(key.at(close))) {
            ++close;
        }
        if (close >= key.size() || !isClosingBracket(key.at(close))) {
            return;
        }
        const QStringView inside = key.sliced(open + 1, close - open - 1).trimmed();
        // A qualifier stands between the caption and its separator: "お名前（フリガナ）：",
        // while "会社名 (株)サンプル" is a value. A hint for the form's user may hold digits
        // and run into the value: "郵便番号（例：123-4567）3010821".
        const bool beforeValue = close + 1 >= key.size() || isSeparator(key.at(close + 1)) ||
                                 isOpeningBracket(key.at(close + 1));
        const bool hint = isHint(inside);
        if (inside.isEmpty() || (!hint && (hasDigit(inside) || !beforeValue))) {
            return;
        }
        // "郵便番号（例）123-4567：": the example runs up to the separator.
        if (inside == u"例" || inside == u"例:") {
            const QStringView after = key.sliced(close + 1);
            qsizetype stop = 0;
            while (stop < after.size() && isBlank(after.at(stop))) {
                ++stop;
            }
            const qsizetype example = stop;
            while (stop < after.size() && stop <= 14 && !isBlank(after.at(stop)) &&
                   after.at(stop) != u':' && after.at(stop) != u'=' &&
                   !isClosingBracket(after.at(stop))) {
                ++stop;
            }
            if (stop > example && stop < after.size() && stop <= 14) {
                caption.end = close + 1 + stop;
                continue;
            }
        }
        if (isReadingWord(inside)) {
            caption.field = MailField::Reading;
        } else if (caption.field == MailField::Name && inside == u"姓") {
            caption.field = MailField::FamilyName;
        } else if (caption.field == MailField::Name && inside == u"名") {
            caption.field = MailField::GivenName;
        } else if (caption.field == MailField::Address &&
                   (inside.contains(u"建物") || inside.contains(u"マンション") ||
                    inside.contains(u"ビル"))) {
            caption.field = MailField::Building;
        } else if (const std::optional<CaptionWord<MailBlock>> block = blockWordAt(inside, 0)) {
            caption.block = block->meaning;
        }
        caption.end = close + 1;
    }
}

std::optional<FieldCaption> fieldCaptionAt(QStringView key, qsizetype pos, bool afterBlock) {
    const std::optional<CaptionWord<MailField>> word = fieldWordAt(key, pos, captionEndsAt);
    if (!word) {
        return std::nullopt;
    }
    FieldCaption caption{word->meaning, MailBlock::None, pos + word->text.size()};
    // お届け先名, お客様名: after a block word, 名 is the whole name.
    if (afterBlock && caption.field == MailField::GivenName) {
        caption.field = MailField::Name;
    }
    readQualifiers(key, caption);
    return caption;
}

// What may follow a block word before the field caption or the end: 様, 1, ①, の, 情報 …
qsizetype skipBlockSuffix(QStringView key, qsizetype pos) {
    static constexpr QStringView kHonorifics[] = {u"様", u"さま"};
    static constexpr QStringView kCircledDigits = u"①②③④⑤⑥⑦⑧⑨";
    static constexpr QStringView kBlockWordEnds[] = {u"情報", u"詳細", u"ご"};
    for (const QStringView word : kHonorifics) {
        if (key.sliced(pos).startsWith(word)) {
            pos += word.size();
        }
    }
    while (pos < key.size() &&
           (isAsciiDigit(key.at(pos)) || kCircledDigits.contains(key.at(pos)))) {
        ++pos;
    }
    if (key.sliced(pos).startsWith(u'の')) {
        ++pos;
    }
    for (const QStringView word : kBlockWordEnds) {
        if (key.sliced(pos).startsWith(word)) {
            pos += word.size();
        }
    }
    return pos;
}

// The value from pos to the line's end, without blanks, decorations and unmatched closing
// brackets at its end.
QString valueFrom(const MailLine& line, qsizetype pos) {
    const QStringView key = line.key;
    qsizetype end = key.size();
    while (end > pos) {
        const QChar c = key.at(end - 1);
        const bool unmatched =
            isClosingBracket(c) && !std::any_of(key.begin() + pos, key.begin() + end - 1,
                                                [](QChar o) { return isOpeningBracket(o); });
        if (!isBlank(c) && !isDecoration(c) && !unmatched) {
            break;
        }
        --end;
    }
    return trimMailBlanks(QStringView(line.text).sliced(pos, end - pos)).toString();
}

// The value after a caption: the rest of the line, or what a sentence around the caption
// says; nullopt when the sentence gives none and the line is no caption.
std::optional<QString> fieldValue(const MailLine& line, const FieldCaption& caption) {
    const QStringView key = line.key;
    if (caption.end < key.size() &&
        (key.at(caption.end) == u'は' || key.at(caption.end) == u'を')) {
        return sentenceValue(line, caption.field, caption.end);
    }
    return valueFrom(line, skipSeparators(key, caption.end));
}

// The text of a decorated line without its decorations at either end.
QStringView decorationCore(QStringView key, qsizetype start) {
    QStringView core = key.sliced(start);
    while (!core.isEmpty() && (isBlank(core.back()) || isDecoration(core.back()) ||
                               isClosingBracket(core.back()) || core.back() == u':')) {
        core.chop(1);
    }
    return core;
}

// A short decorated line about another part of the mail.
bool isSectionHeading(QStringView core) {
    return !core.isEmpty() && core.size() <= 20 && !hasDigit(core) && !core.contains(u':') &&
           namesAnotherPart(core);
}

// Where the value after an unknown caption starts: after "word：", after a bracketed word at
// the start (【word】, [word], ＜word＞), or at the end of a decorated word alone on its line.
std::optional<qsizetype> unknownCaptionEnd(QStringView key, qsizetype start, bool asked) {
    const qsizetype colon = key.indexOf(u':', start);
    if (colon > start && colon - start <= 16 && !hasDigit(key.sliced(start, colon - start)) &&
        !isMailOrWeb(key.first(colon))) {
        return skipSeparators(key, colon + 1);
    }
    static constexpr QStringView kCaptionOpenings = u"【[〔<《≪〈";
    qsizetype open = 0;
    while (open < start && !kCaptionOpenings.contains(key.at(open))) {
        ++open;
    }
    if (open < start) {
        qsizetype close = start;
        while (close < key.size() && close - start <= 16 && !isClosingBracket(key.at(close))) {
            ++close;
        }
        if (close < key.size() && isClosingBracket(key.at(close)) && close > start &&
            !hasDigit(key.sliced(start, close - start))) {
            return skipSeparators(key, close + 1);
        }
    }
    const QStringView core = decorationCore(key, start);
    // A question of another part alone on its line ("ご希望の商品"): its answer follows.
    if (!core.isEmpty() && core.size() <= 16 && !hasDigit(core) && namesAnotherPart(core) &&
        !isProse(core)) {
        return key.size();
    }
    // "A：サニータワー" is an answer, not a caption.
    const bool decorated = start > 0 && !asked && !trimMailBlanks(key.first(start)).isEmpty() &&
                           key.at(start - 1) != u'(' && key.at(start - 1) != u'（';
    if (decorated && !core.isEmpty() && core.size() <= 16 && !hasDigit(core) &&
        !core.contains(u' ') && !isProse(core)) {
        return key.size();
    }
    return std::nullopt;
}

}  // namespace

CaptionedLine readCaption(const MailLine& line) {
    const QStringView key = line.key;
    CaptionedLine read;
    if (trimMailBlanks(key).isEmpty()) {
        return read;
    }
    if (trimMailBlanks(key) == u"--") {
        read.kind = Kind::Signature;
        return read;
    }
    if (isSeparatorLine(key)) {
        read.kind = Kind::Separator;
        return read;
    }
    const qsizetype lead = skipLeading(key, 0);
    qsizetype start = skipLeading(key, skipQuestionMark(key, lead));
    const bool asked = start != lead;  // after a question's or an answer's mark
    // A numbered list: "1. お名前：", "②ご住所：", "(3) 電話番号".
    if (const qsizetype numbered = skipLeading(key, skipEnumeration(key, start));
        numbered != start && (blockWordAt(key, numbered) || fieldCaptionAt(key, numbered, false))) {
        start = numbered;
    }
    qsizetype pos = start;
    // A block word, then what may follow it (様, の, 情報), then a field caption or the end.
    if (const std::optional<CaptionWord<MailBlock>> block = blockWordAt(key, pos)) {
        const qsizetype after = skipBlockSuffix(key, pos + block->text.size());
        // "送り先 お名前:", "ご依頼主　ご住所：": a blank may stand between the two words.
        qsizetype fieldAt = after;
        while (fieldAt < key.size() && isBlank(key.at(fieldAt))) {
            ++fieldAt;
        }
        if (const std::optional<FieldCaption> caption = fieldCaptionAt(key, fieldAt, true)) {
            if (const std::optional<QString> value = fieldValue(line, *caption)) {
                read.kind = Kind::Field;
                read.block = block->meaning;
                read.field = caption->field;
                read.value = *value;
                return read;
            }
        }
        if (after >= key.size() || isSeparator(key.at(after)) || isOpeningBracket(key.at(after))) {
            read.kind = Kind::BlockHeading;
            read.block = block->meaning;
            read.value = valueFrom(line, skipSeparators(key, after));
            return read;
        }
    }
    if (const std::optional<FieldCaption> caption = fieldCaptionAt(key, pos, false)) {
        if (const std::optional<QString> value = fieldValue(line, *caption)) {
            read.kind = Kind::Field;
            read.block = caption->block;
            read.field = caption->field;
            read.value = *value;
            return read;
        }
    }
    // The heading of another part of the mail: 【ご注文商品】, ■お支払い方法.
    const QStringView core = decorationCore(key, start);
    if (isContentHeadingWord(core)) {
        return read;
    }
    if (isOtherHeadingWord(core) || (start > 0 && isSectionHeading(core))) {
        read.kind = Kind::OtherHeading;
        return read;
    }
    // A caption this reader does not know: "支払方法：…", "【市区町村以下】…", "▽配達メモ".
    if (const std::optional<qsizetype> valueAt = unknownCaptionEnd(key, start, asked)) {
        read.kind = Kind::Field;
        read.field = MailField::Unknown;
        read.value = valueFrom(line, *valueAt);
        return read;
    }
    read.kind = Kind::Plain;
    // Bullets and an answer's mark before a value go; a bracket may open the value itself
    // ("(03)1234-5678").
    qsizetype valueAt = start == skipLeading(key, 0) ? 0 : start;
    while (valueAt < key.size() && (isBlank(key.at(valueAt)) ||
                                    (isDecoration(key.at(valueAt)) && key.at(valueAt) != u'-'))) {
        ++valueAt;
    }
    read.value = trimMailBlanks(QStringView(line.text).sliced(valueAt)).toString();
    return read;
}

CaptionedLine readHeaderCell(QStringView cell) {
    CaptionedLine read = readCaption(mailLine(cell));
    if (read.kind != Kind::Field || !read.value.isEmpty()) {
        read.kind = Kind::Plain;
    }
    return read;
}
