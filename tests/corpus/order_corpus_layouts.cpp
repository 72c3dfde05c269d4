// The layouts of the corpus: how shops' texts put the addressee's values together, the lines
// they are built of, and the layouts of address blocks under captions and headings.
#include "tests/corpus/order_corpus.h"

using namespace Qt::Literals::StringLiterals;

QStringList OrderCorpus::layouts() {
    return {u"plain"_s,
            u"captions"_s,
            u"captions_next_line"_s,
            u"recipient_heading"_s,
            u"heading_with_value"_s,
            u"orderer_and_recipient"_s,
            u"same_as_orderer"_s,
            u"confirmation_mail"_s,
            u"spreadsheet_row"_s,
            u"company"_s,
            u"name_parts"_s,
            u"one_line"_s,
            u"customer_mail"_s,
            u"prefixed_captions"_s,
            u"storefront_notice"_s,
            u"international_telephone"_s,
            u"hinted_captions"_s,
            u"question_answer"_s,
            u"recipient_says_same"_s,
            u"signature_mail"_s,
            u"items_after_recipient"_s,
            u"held_or_organisation"_s,
            u"address_in_sentence"_s};
}

CorpusText OrderCorpus::generate(const QString& layout) {
    captionForm_ =
        pick({u"%1：%2",   u"%1：%2",    u"%1:%2",    u"%1: %2",   u"%1 : %2",    u"%1：　%2",
              u"【%1】%2", u"【%1】 %2", u"[%1] %2",  u"［%1］%2", u"＜%1＞%2",   u"<%1> %2",
              u"■%1：%2",  u"◆%1　%2",   u"・%1：%2", u"%1\t%2",   u"%1　%2",     u"〔%1〕%2",
              u"★%1：%2",  u"（%1）%2",  u"●%1 %2",   u"▼%1：%2",  u"%1　　：%2", u"□%1＝%2",
              u"☆%1】%2",  u"※%1：%2"});
    CorpusText text;
    if (layout == u"plain") {
        text = plain();
    } else if (layout == u"captions") {
        text = captions();
    } else if (layout == u"captions_next_line") {
        text = captionsNextLine();
    } else if (layout == u"recipient_heading") {
        text = recipientHeading();
    } else if (layout == u"heading_with_value") {
        text = headingWithValue();
    } else if (layout == u"orderer_and_recipient") {
        text = ordererAndRecipient();
    } else if (layout == u"same_as_orderer") {
        text = sameAsOrderer();
    } else if (layout == u"confirmation_mail") {
        text = confirmationMail();
    } else if (layout == u"spreadsheet_row") {
        text = spreadsheet();
    } else if (layout == u"company") {
        text = company();
    } else if (layout == u"name_parts") {
        text = nameParts();
    } else if (layout == u"customer_mail") {
        text = customerMail();
    } else if (layout == u"prefixed_captions") {
        text = prefixedCaptions();
    } else if (layout == u"storefront_notice") {
        text = storefrontNotice();
    } else if (layout == u"international_telephone") {
        text = internationalTelephone();
    } else if (layout == u"hinted_captions") {
        text = hintedCaptions();
    } else if (layout == u"question_answer") {
        text = questionAnswer();
    } else if (layout == u"recipient_says_same") {
        text = recipientSaysSame();
    } else if (layout == u"signature_mail") {
        text = signatureMail();
    } else if (layout == u"items_after_recipient") {
        text = itemsAfterRecipient();
    } else if (layout == u"held_or_organisation") {
        text = heldOrOrganisation();
    } else if (layout == u"address_in_sentence") {
        text = addressInSentence();
    } else {
        text = oneLine();
    }
    text.layout = layout;
    return text;
}

// Two in ten follow a blank, one in ten is glued on and seven in ten stand apart.
OrderCorpus::BuildingAt OrderCorpus::buildingAt() {
    switch (below(10)) {
        case 0:
        case 1:
            return BuildingAt::AfterBlank;
        case 2:
            return BuildingAt::Glued;
        default:
            return BuildingAt::Apart;
    }
}

void OrderCorpus::addLine(QStringList& lines, const Style& s, const QString& line) {
    // A blank line goes between lines and not before the first one. Even in a style with blank
    // lines it appears in about a third of the gaps, so a block can break at irregular places.
    if (s.blankLines && !lines.isEmpty() && chance(35)) {
        // Blank lines may hold a half-width or full-width space, so a test for an empty string
        // does not find them all.
        lines.append(pick({u"", u"", u" ", u"　"}));
    }
    lines.append(line);
}

QString OrderCorpus::caption(std::initializer_list<QStringView> words, const QString& value) {
    // Both places are filled in one call, so a percent sign followed by a digit in the word or the
    // value would not be taken for a place to fill. An empty value leaves the caption standing
    // alone.
    return captionForm_.arg(pick(words), value);
}

// The name as a line of its own, sometimes with its reading in brackets.
QString OrderCorpus::nameLine(const Style& s, const Person& p) {
    // Each form below starts with this name without its honorific. company() finds the name line
    // by that beginning, so a new form has to keep it in front.
    const QString name = p.family + s.nameBlank + p.given;
    // One in eight puts the reading before the honorific, one in eight after it, and the rest have
    // no reading on this line.
    switch (below(8)) {
        case 0:
            return name + u"（"_s + readingText(p) + u"）"_s + s.honorific;
        case 1:
            return name + s.honorific + u" ("_s + readingText(p) + u')';
        default:
            return name + s.honorific;
    }
}

// Writes an addressee without captions, except perhaps a word before the telephone. The values are
// first made into small groups of lines, then one of five orders is chosen. The result records the
// building's place and the telephone format for truth().
OrderCorpus::Written OrderCorpus::plainLines(const Style& s, const Person& p) {
    Written w;
    w.at = buildingAt();
    w.telFormat = chance(92) ? below(5) : -1;
    const QString zip = zipText(s, p, chance(75), true);
    QStringList address;
    if (chance(12)) {
        // Puts the prefecture on a line of its own and cuts it from the front of the address. The
        // blank a style may add after it has to go as well: for 東京都 three characters are cut, or
        // four with the blank.
        address = {p.prefecture, addressWithBuilding(s, p, w.at)
                                     .sliced(p.prefecture.size() + (s.prefectureBlank ? 1 : 0))};
    } else {
        address = {addressWithBuilding(s, p, w.at)};
    }
    // addressWithBuilding left the building out in this case, so it gets its own line here.
    if (!p.building.isEmpty() && w.at == BuildingAt::Apart) {
        address.append(buildingText(s, p));
    }
    QStringList name{nameLine(s, p)};
    if (chance(12)) {
        // The reading as a separate line under the name, with a half-width or a full-width blank
        // between its parts.
        name.append(chance(70) ? readingText(p) : p.familyKana + u"　"_s + p.givenKana);
    }
    // Stays empty when there is no telephone, and an empty group adds no line below.
    QStringList tel;
    if (w.telFormat >= 0) {
        // The empty prefix is listed three times, so a third of the numbers stand without any word
        // in front.
        tel.append(
            pick({u"", u"", u"", u"TEL ", u"TEL：", u"電話：", u"Tel.", u"℡", u"電話番号 "}) +
            telText(s, p, w.telFormat));
    }
    QStringList blocks;
    QList<QStringList> parts;
    switch (below(5)) {
        case 0:
            parts = {{zip}, address, name, tel};
            break;
        case 1:
            parts = {name, {zip}, address, tel};
            break;
        case 2: {
            // A copy, so that the code can be put in front of its first line. If the prefecture
            // was split off, the code lands on the prefecture's line. One of the separators is
            // empty, which gives 100-0001東京都 without a gap.
            QStringList first = address;
            first.first() = zip + pick({u" ", u"　", u"", u"  "}) + first.first();
            parts = {first, name, tel};
            break;
        }
        case 3:
            parts = {name, tel, {zip}, address};
            break;
        default:
            parts = {{zip}, address, tel, name};
            break;
    }
    if (chance(25)) {
        parts.append({p.mail});
    }
    // Lines go through addLine one by one, so a blank line can also fall inside a group, such as
    // between the address and its building.
    for (const QStringList& part : parts) {
        for (const QString& line : part) {
            addLine(w.lines, s, line);
        }
    }
    return w;
}

// Writes an addressee with a caption for each value. The address has six forms, and only two of
// them write the building on the address line; the others leave the place at Apart, its default,
// which truth() needs to know.
OrderCorpus::Written OrderCorpus::captionLines(const Style& s, const Person& p) {
    Written w;
    w.telFormat = chance(94) ? below(5) : -1;
    const bool hasBuilding = !p.building.isEmpty();
    QStringList address;
    bool zipInAddress = false;
    // The last form covers two of the seven draws, so a postal code inside the address is twice as
    // likely as any other form.
    switch (below(7)) {
        case 0:
            w.at = chance(70) ? BuildingAt::AfterBlank : BuildingAt::Glued;
            address.append(caption({u"ご住所", u"住所", u"所在地", u"住所（番地まで）"},
                                   addressWithBuilding(s, p, w.at)));
            break;
        case 1:
            address.append(caption({u"ご住所", u"住所", u"Address"}, addressText(s, p, true)));
            // In a fifth of the addresses without a building the caption is written anyway, with
            // nothing behind it, like a form field left blank.
            if (hasBuilding || chance(20)) {
                address.append(caption(
                    {u"建物名", u"建物名・部屋番号", u"マンション名", u"ビル・マンション名"},
                    buildingText(s, p)));
            }
            break;
        case 2:
            address.append(caption({u"都道府県"}, p.prefecture));
            address.append(
                caption({u"住所", u"ご住所", u"市区町村以下"}, addressText(s, p, false)));
            if (hasBuilding) {
                address.append(caption({u"建物名", u"マンション名等"}, buildingText(s, p)));
            }
            break;
        case 3:
            address.append(caption({u"都道府県"}, p.prefecture));
            // The town goes with the city here and only the street number follows under the next
            // caption.
            address.append(caption({u"市区町村", u"市区町村名"}, p.city + p.townAsWritten));
            address.append(caption({u"番地", u"町名・番地", u"丁目・番地"}, digits(s, p.street)));
            if (hasBuilding || chance(30)) {
                address.append(caption({u"建物名", u"建物名・部屋番号"}, buildingText(s, p)));
            }
            break;
        case 4:
            address.append(caption({u"住所1", u"住所１", u"ご住所1"}, addressText(s, p, true)));
            // Written without asking for a building, so the second address line may have an empty
            // value.
            address.append(caption({u"住所2", u"住所２", u"ご住所2"}, buildingText(s, p)));
            break;
        default:
            // Keeps the separate postal code caption below from writing the code a second time.
            zipInAddress = true;
            w.at = chance(70) ? BuildingAt::AfterBlank : BuildingAt::Glued;
            address.append(caption(
                {u"ご住所", u"住所"},
                zipText(s, p, true, true) + pick({u" ", u"　"}) + addressWithBuilding(s, p, w.at)));
            break;
    }
    QStringList lines;
    const QString name =
        caption({u"お名前", u"氏名", u"名前", u"ご氏名", u"お名前（漢字）", u"Name"},
                p.family + s.nameBlank + p.given + s.honorific);
    QStringList nameLines{name};
    if (chance(30)) {
        // The reading stays in the name's group, so it follows the name in both orders.
        nameLines.append(
            caption({u"フリガナ", u"ふりがな", u"カナ", u"お名前（フリガナ）", u"氏名カナ"},
                    readingText(p)));
    }
    QStringList zip;
    if (!zipInAddress) {
        // The value comes without 〒 because the caption itself may be that mark. The hyphen is
        // chosen apart from the caption, so a caption that says ハイフンなし can stand before a code
        // with one.
        zip.append(caption({u"郵便番号", u"〒", u"郵便番号（ハイフンなし）", u"ZIP"},
                           zipText(s, p, false, chance(80))));
    }
    QStringList tel;
    if (w.telFormat >= 0) {
        tel.append(caption({u"電話番号", u"電話", u"TEL", u"Tel", u"携帯", u"連絡先",
                            u"携帯電話番号", u"お電話番号", u"ＴＥＬ"},
                           telText(s, p, w.telFormat)));
    }
    QStringList mail;
    if (chance(35)) {
        mail.append(caption({u"メールアドレス", u"E-mail", u"メール"}, p.mail));
    }
    // Six in ten start with the name, the others with the postal code. Groups that are empty, such
    // as a missing telephone, add nothing.
    const QList<QStringList> parts = chance(60)
                                         ? QList<QStringList>{nameLines, zip, address, tel, mail}
                                         : QList<QStringList>{zip, address, nameLines, mail, tel};
    for (const QStringList& part : parts) {
        for (const QString& line : part) {
            addLine(w.lines, s, line);
        }
    }
    return w;
}

// Lets a layout with headings use either kind of block, half and half.
OrderCorpus::Written OrderCorpus::blockLines(const Style& s, const Person& p) {
    return chance(50) ? plainLines(s, p) : captionLines(s, p);
}

// Gives a heading for the recipient's or the orderer's block. The word and its decoration are
// drawn separately, so a word can come out bare or with just a colon, much like a caption that has
// no value.
QString OrderCorpus::heading(bool recipient) {
    const QString word =
        recipient
            ? pick({u"お届け先", u"お届け先", u"送付先", u"配送先", u"お送り先", u"発送先",
                    u"送り先", u"お届け先情報", u"お届け先様", u"配送先情報", u"お届け先住所"})
            : pick({u"ご注文者", u"ご注文者", u"注文者", u"ご購入者", u"購入者", u"ご請求先",
                    u"請求先", u"ご依頼主", u"ご注文者情報", u"購入者情報", u"ご注文者様"});
    const QString form = pick({u"【%1】", u"【%1】", u"◎%1",          u"▽%1",  u"■%1",  u"[%1]",
                               u"＜%1＞", u"<%1>",   u"━━ %1 ━━",     u"◆%1◆", u"%1：", u"●%1",
                               u"≪%1≫",   u"〔%1〕", u"＝＝ %1 ＝＝", u"%1",   u"★%1★", u"▼%1",
                               u"□%1",    u"◇%1◇",   u"-- %1 --",     u"○%1",  u"☆%1",  u"■ %1 ■"});
    return form.arg(word);
}

// The simplest layout, and the pattern for the others: draw a style and a person, write the lines,
// then work out the expected fields from the same three values. Style comes before person, and
// swapping them would change the texts a seed gives.
CorpusText OrderCorpus::plain() {
    const Style s = style();
    const Person p = person();
    const Written w = plainLines(s, p);
    return {{}, joined(w.lines), truth(p, s, w)};
}

CorpusText OrderCorpus::captions() {
    const Style s = style();
    const Person p = person();
    const Written w = captionLines(s, p);
    return {{}, joined(w.lines), truth(p, s, w)};
}

// Each caption stands on a line of its own with its value on the next. Blank lines from the style
// may still come between the two.
CorpusText OrderCorpus::captionsNextLine() {
    const Style s = style();
    const Person p = person();
    Written w;
    w.telFormat = chance(92) ? below(5) : -1;
    // Glued is not used here; four in five buildings have their own line under the address,
    // without a caption.
    w.at = chance(80) ? BuildingAt::Apart : BuildingAt::AfterBlank;
    const QString mark = pick({u"▽", u"■", u"◆", u"【", u"●", u"", u"[", u"＜", u"・"});
    // An opening bracket gets its partner, so 【 gives 【住所】. For other marks the ending is drawn
    // anew for each caption, and one text can have both ■住所 and ■氏名：.
    const auto captionLine = [&](const QString& word) {
        const QString close = mark == u"【"_s   ? u"】"_s
                              : mark == u"["_s  ? u"]"_s
                              : mark == u"＜"_s ? u"＞"_s
                                                : pick({u"", u"", u"：", u":"});
        return mark + word + close;
    };
    QStringList lines;
    const auto add = [&](const QString& line) { addLine(lines, s, line); };
    add(captionLine(pick({u"お名前", u"氏名", u"名前", u"お名前（漢字）"})));
    add(nameLine(s, p));
    add(captionLine(pick({u"住所", u"ご住所", u"お届け先住所"})));
    if (chance(60)) {
        add(zipText(s, p, chance(70), true));
    }
    add(addressWithBuilding(s, p, w.at));
    if (!p.building.isEmpty() && w.at == BuildingAt::Apart) {
        add(buildingText(s, p));
    }
    Destination truthFields = truth(p, s, w);
    // Looks for the code in the lines written so far instead of keeping a flag. This must happen
    // before the telephone is added: a number such as 045-123-4567 contains 123-4567 and could
    // pass for the code.
    if (!lines.filter(zipText(s, p, true, true)).isEmpty() ||
        !lines.filter(zipText(s, p, false, true)).isEmpty()) {
        // The postal code came under the address caption.
    } else {
        add(captionLine(pick({u"郵便番号", u"〒"})));
        // Under its own caption the code has no 〒, and in a fifth of the cases no hyphen.
        add(zipText(s, p, false, chance(80)));
    }
    if (w.telFormat >= 0) {
        add(captionLine(pick({u"電話番号", u"TEL", u"電話", u"携帯", u"連絡先"})));
        add(telText(s, p, w.telFormat));
    }
    if (chance(30)) {
        add(captionLine(pick({u"メールアドレス", u"E-mail"})));
        add(p.mail);
    }
    return {{}, joined(lines), truthFields};
}

// A single addressee under a recipient heading, with an optional opening sentence before it, a
// rule below the heading and a closing sentence after the block. None of these extra lines enter
// the expected fields.
CorpusText OrderCorpus::recipientHeading() {
    const Style s = style();
    const Person p = person();
    const Written w = blockLines(s, p);
    QStringList lines;
    if (chance(30)) {
        lines << pick({u"以下の住所へ発送をお願いします。", u"ご注文ありがとうございます。",
                       u"下記へお送りください。"})
              << QString();
    }
    lines.append(heading(true));
    if (chance(25)) {
        // The rule comes between the heading and the values, so the value does not directly follow
        // its heading.
        lines.append(pick(
            {u"------------------------------", u"━━━━━━━━━━━━━━━", u"＝＝＝＝＝＝＝＝＝＝＝＝"}));
    }
    lines.append(w.lines);
    if (chance(30)) {
        lines << QString()
              << pick({u"よろしくお願いいたします。", u"以上", u"※発送後にご連絡いたします。"});
    }
    return {{}, joined(lines), truth(p, s, w)};
}

// A marketplace's notice: [送付先] 山田 太郎 (ヤマダ タロウ) 様, then the address on one line.
CorpusText OrderCorpus::headingWithValue() {
    const Style s = style();
    // Both people are written out in full in the same style, but only the recipient's values are
    // expected.
    const Person orderer = person();
    const Person recipient = person();
    const QString indent = pick({u"  ", u"　", u"", u"    "});
    const QString open = pick({u"[", u"【", u"■", u"◆"});
    // For [ the closing part includes a blank, and marks without a partner end in a colon: [送付先]
    // or ■送付先： before the name.
    const QString close = open == u"["_s ? u"] "_s : open == u"【"_s ? u"】"_s : u"："_s;
    Written w;
    // The building is on the address line for both people, because block reads this one setting.
    // Apart cannot be used: block writes no separate building line, so the building would be
    // missing from the text.
    w.at = chance(70) ? BuildingAt::AfterBlank : BuildingAt::Glued;
    w.telFormat = below(5);
    // Writes three lines: the heading with the name, the postal code with the address, and the
    // telephone. The telephone format is passed in, since the orderer's may differ from the one
    // recorded for the recipient.
    const auto block = [&](const QString& word, const Person& p, int telFormat) {
        QStringList lines;
        QString name = open + word + close + p.family + s.nameBlank + p.given;
        if (chance(60)) {
            // The reading goes between the name and the honorific, so the name is not directly
            // followed by 様 here.
            name += u" ("_s + readingText(p) + u')';
        }
        lines << name + s.honorific;
        lines << indent + zipText(s, p, true, true) + u' ' + addressWithBuilding(s, p, w.at);
        lines << indent + pick({u"(TEL) ", u"TEL ", u"電話番号：", u"TEL："}) +
                     telText(s, p, telFormat);
        return lines;
    };
    QStringList lines;
    lines << open + u"受注番号"_s + close + u"123456-20240501-00"_s +
                 QString::number(10000 + below(89999));
    lines << open + u"日時"_s + close + u"2024-05-01 10:23:45"_s;
    // The orderer's telephone format need not be recorded, as no expected field is taken from this
    // block.
    lines << block(pick({u"注文者", u"ご注文者"}), orderer, below(5));
    lines << open + u"支払方法"_s + close + pick({u"クレジットカード", u"銀行振込", u"代金引換"});
    lines << block(pick({u"送付先", u"お届け先", u"配送先"}), recipient, w.telFormat);
    // Trimmed because nothing follows on this line, and the ] form would leave a blank at its end.
    lines << open + u"商品"_s + close.trimmed();
    lines << u"サンプル商品A (ブルー/M) 1,980(円) x 1(個) = 1,980(円)"_s;
    return {{}, joined(lines), truth(recipient, s, w)};
}

// Two blocks under headings, of which the recipient's gives the expected fields. The style is
// shared, but the building place and the telephone format are drawn for each block.
CorpusText OrderCorpus::ordererAndRecipient() {
    const Style s = style();
    const Person orderer = person();
    const Person recipient = person();
    // Decided once for both, so the blocks have captions together or go without together.
    // blockLines would choose for each block separately.
    const bool captioned = chance(50);
    const Written ordererLines = captioned ? captionLines(s, orderer) : plainLines(s, orderer);
    const Written recipientLines =
        captioned ? captionLines(s, recipient) : plainLines(s, recipient);
    const QStringList ordererBlock = QStringList{heading(false)} + ordererLines.lines;
    const QStringList recipientBlock = QStringList{heading(true)} + recipientLines.lines;
    // The line between the blocks is empty, a rule or a single full-width space.
    const QString between = pick({u"", u"", u"------------------------------", u"　"});
    // Three in ten put the recipient first, so the order of the blocks does not tell who is who;
    // the headings do.
    const QStringList lines = chance(70) ? ordererBlock + QStringList{between} + recipientBlock
                                         : recipientBlock + QStringList{between} + ordererBlock;
    // Takes what was recorded for the recipient's block. The orderer's record could name another
    // building place or telephone format.
    return {{}, joined(lines), truth(recipient, s, recipientLines)};
}

// The recipient's part merely refers to the orderer, so the expected fields are the orderer's. The
// reference is a heading with a line below it, one line with both, or a heading with nothing.
CorpusText OrderCorpus::sameAsOrderer() {
    const Style s = style();
    const Person orderer = person();
    const Written w = blockLines(s, orderer);
    const QStringList ordererBlock = QStringList{heading(false)} + w.lines;
    QStringList recipientBlock;
    switch (below(7)) {
        case 0:
            recipientBlock = {heading(true), u"ご注文者と同じ"_s};
            break;
        case 1:
            recipientBlock = {u"お届け先：同上"_s};
            break;
        case 2:
            // The words can stand in brackets or carry 様, so no single fixed phrase covers the
            // references.
            recipientBlock = {heading(true), u"（ご注文者様と同じ）"_s};
            break;
        case 3:
            recipientBlock = {u"■お届け先"_s, u"上記と同じ"_s};
            break;
        case 4:
            recipientBlock = {u"お届け先：ご注文者様と同じ住所"_s};
            break;
        case 5:
            // An empty block: the next part of the mail follows at once.
            recipientBlock = {u"【お届け先】"_s, QString(), u"【ご注文内容】"_s,
                              u"サンプル商品A　1個　1,200円"_s};
            break;
        default:
            recipientBlock = {u"[送付先] 注文者と同じ"_s};
            break;
    }
    // In three of ten texts the reference stands before the block it refers to, so the orderer's
    // values come after it.
    const QStringList lines = chance(70) ? ordererBlock + QStringList{QString()} + recipientBlock
                                         : recipientBlock + QStringList{QString()} + ordererBlock;
    return {{}, joined(lines), truth(orderer, s, w)};
}
