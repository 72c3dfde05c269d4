// The layouts of the corpus: how shops' texts put the addressee's values together.
#include "tests/corpus/order_corpus.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString joined(const QStringList& lines) {
    return lines.join(u'\n');
}

}  // namespace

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
    if (s.blankLines && !lines.isEmpty() && chance(35)) {
        lines.append(pick({u"", u"", u" ", u"　"}));
    }
    lines.append(line);
}

QString OrderCorpus::caption(std::initializer_list<QStringView> words, const QString& value) {
    return captionForm_.arg(pick(words), value);
}

// The name as a line of its own, sometimes with its reading in brackets.
QString OrderCorpus::nameLine(const Style& s, const Person& p) {
    const QString name = p.family + s.nameBlank + p.given;
    switch (below(8)) {
        case 0:
            return name + u"（"_s + readingText(p) + u"）"_s + s.honorific;
        case 1:
            return name + s.honorific + u" ("_s + readingText(p) + u')';
        default:
            return name + s.honorific;
    }
}

OrderCorpus::Written OrderCorpus::plainLines(const Style& s, const Person& p) {
    Written w;
    w.at = buildingAt();
    w.telFormat = chance(92) ? below(5) : -1;
    const QString zip = zipText(s, p, chance(75), true);
    QStringList address;
    if (chance(12)) {
        address = {p.prefecture, addressWithBuilding(s, p, w.at)
                                     .sliced(p.prefecture.size() + (s.prefectureBlank ? 1 : 0))};
    } else {
        address = {addressWithBuilding(s, p, w.at)};
    }
    if (!p.building.isEmpty() && w.at == BuildingAt::Apart) {
        address.append(buildingText(s, p));
    }
    QStringList name{nameLine(s, p)};
    if (chance(12)) {
        name.append(chance(70) ? readingText(p) : p.familyKana + u"　"_s + p.givenKana);
    }
    QStringList tel;
    if (w.telFormat >= 0) {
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
    for (const QStringList& part : parts) {
        for (const QString& line : part) {
            addLine(w.lines, s, line);
        }
    }
    return w;
}

OrderCorpus::Written OrderCorpus::captionLines(const Style& s, const Person& p) {
    Written w;
    w.telFormat = chance(94) ? below(5) : -1;
    const bool hasBuilding = !p.building.isEmpty();
    QStringList address;
    bool zipInAddress = false;
    switch (below(7)) {
        case 0:
            w.at = chance(70) ? BuildingAt::AfterBlank : BuildingAt::Glued;
            address.append(caption({u"ご住所", u"住所", u"所在地", u"住所（番地まで）"},
                                   addressWithBuilding(s, p, w.at)));
            break;
        case 1:
            address.append(caption({u"ご住所", u"住所", u"Address"}, addressText(s, p, true)));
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
            address.append(caption({u"市区町村", u"市区町村名"}, p.city + p.townAsWritten));
            address.append(caption({u"番地", u"町名・番地", u"丁目・番地"}, digits(s, p.street)));
            if (hasBuilding || chance(30)) {
                address.append(caption({u"建物名", u"建物名・部屋番号"}, buildingText(s, p)));
            }
            break;
        case 4:
            address.append(caption({u"住所1", u"住所１", u"ご住所1"}, addressText(s, p, true)));
            address.append(caption({u"住所2", u"住所２", u"ご住所2"}, buildingText(s, p)));
            break;
        default:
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
        nameLines.append(
            caption({u"フリガナ", u"ふりがな", u"カナ", u"お名前（フリガナ）", u"氏名カナ"},
                    readingText(p)));
    }
    QStringList zip;
    if (!zipInAddress) {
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

OrderCorpus::Written OrderCorpus::blockLines(const Style& s, const Person& p) {
    return chance(50) ? plainLines(s, p) : captionLines(s, p);
}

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

CorpusText OrderCorpus::captionsNextLine() {
    const Style s = style();
    const Person p = person();
    Written w;
    w.telFormat = chance(92) ? below(5) : -1;
    w.at = chance(80) ? BuildingAt::Apart : BuildingAt::AfterBlank;
    const QString mark = pick({u"▽", u"■", u"◆", u"【", u"●", u"", u"[", u"＜", u"・"});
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
    if (!lines.filter(zipText(s, p, true, true)).isEmpty() ||
        !lines.filter(zipText(s, p, false, true)).isEmpty()) {
        // The postal code came under the address caption.
    } else {
        add(captionLine(pick({u"郵便番号", u"〒"})));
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
    const Person orderer = person();
    const Person recipient = person();
    const QString indent = pick({u"  ", u"　", u"", u"    "});
    const QString open = pick({u"[", u"【", u"■", u"◆"});
    const QString close = open == u"["_s ? u"] "_s : open == u"【"_s ? u"】"_s : u"："_s;
    Written w;
    w.at = chance(70) ? BuildingAt::AfterBlank : BuildingAt::Glued;
    w.telFormat = below(5);
    const auto block = [&](const QString& word, const Person& p, int telFormat) {
        QStringList lines;
        QString name = open + word + close + p.family + s.nameBlank + p.given;
        if (chance(60)) {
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
    lines << block(pick({u"注文者", u"ご注文者"}), orderer, below(5));
    lines << open + u"支払方法"_s + close + pick({u"クレジットカード", u"銀行振込", u"代金引換"});
    lines << block(pick({u"送付先", u"お届け先", u"配送先"}), recipient, w.telFormat);
    lines << open + u"商品"_s + close.trimmed();
    lines << u"サンプル商品A (ブルー/M) 1,980(円) x 1(個) = 1,980(円)"_s;
    return {{}, joined(lines), truth(recipient, s, w)};
}

CorpusText OrderCorpus::ordererAndRecipient() {
    const Style s = style();
    const Person orderer = person();
    const Person recipient = person();
    const bool captioned = chance(50);
    const Written ordererLines = captioned ? captionLines(s, orderer) : plainLines(s, orderer);
    const Written recipientLines =
        captioned ? captionLines(s, recipient) : plainLines(s, recipient);
    const QStringList ordererBlock = QStringList{heading(false)} + ordererLines.lines;
    const QStringList recipientBlock = QStringList{heading(true)} + recipientLines.lines;
    const QString between = pick({u"", u"", u"------------------------------", u"　"});
    const QStringList lines = chance(70) ? ordererBlock + QStringList{between} + recipientBlock
                                         : recipientBlock + QStringList{between} + ordererBlock;
    return {{}, joined(lines), truth(recipient, s, recipientLines)};
}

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
    const QStringList lines = chance(70) ? ordererBlock + QStringList{QString()} + recipientBlock
                                         : recipientBlock + QStringList{QString()} + ordererBlock;
    return {{}, joined(lines), truth(orderer, s, w)};
}

QString OrderCorpus::companyName() {
    const QString katakana = pick({u"サンプル", u"ミドリ", u"アサヒ", u"テクノ", u"ライフ"});
    const QString kanji = pick({u"山田", u"中央", u"東洋", u"日本", u"北斗"});
    switch (below(6)) {
        case 0:
            return u"株式会社"_s + katakana;
        case 1:
            return kanji + u"商事株式会社"_s;
        case 2:
            return u"有限会社"_s + kanji + u"工務店"_s;
        case 3:
            return u"合同会社"_s + katakana;
        case 4:
            return kanji + u"法律事務所"_s;
        default:
            return u"（株）"_s + katakana + u"企画"_s;
    }
}

CorpusText OrderCorpus::company() {
    const Style s = style();
    const Person p = person();
    const QString companyText = companyName();
    const QString department =
        chance(60) ? pick({u"営業部", u"総務課", u"経理部", u"大阪支店", u"購買グループ"})
                   : QString();
    Written w = plainLines(s, p);
    Destination fields;
    QStringList lines;
    const QString name = p.family + s.nameBlank + p.given;
    switch (below(4)) {
        case 0: {
            // Company and department on lines of their own before the name.
            lines = w.lines;
            qsizetype nameAt = 0;
            while (nameAt < lines.size() && !lines.at(nameAt).startsWith(name)) {
                ++nameAt;
            }
            if (!department.isEmpty()) {
                lines.insert(nameAt, department);
            }
            lines.insert(nameAt, companyText);
            fields = truth(p, s, w);
            fields.name = department.isEmpty() ? companyText + u' ' + name
                                               : companyText + u' ' + department + u' ' + name;
            break;
        }
        case 1: {
            w = captionLines(s, p);
            lines = w.lines;
            lines.prepend(caption({u"会社名", u"法人名", u"貴社名"}, companyText));
            if (!department.isEmpty()) {
                lines.insert(1, caption({u"部署名", u"部署"}, department));
            }
            fields = truth(p, s, w);
            fields.name = department.isEmpty() ? companyText + u' ' + name
                                               : companyText + u' ' + department + u' ' + name;
            break;
        }
        case 2: {
            // The company itself is the addressee.
            lines = w.lines;
            for (QString& line : lines) {
                if (line.startsWith(name)) {
                    line = companyText + pick({u" 御中", u"　御中", u"御中"});
                    fields.name = line;
                }
            }
            const QString addressee = fields.name;
            fields = truth(p, s, w);
            fields.name = addressee;
            break;
        }
        default: {
            lines = w.lines;
            const QString front =
                department.isEmpty() ? companyText : companyText + u' ' + department;
            for (QString& line : lines) {
                if (line.startsWith(name)) {
                    line = front + u' ' + name + s.honorific;
                }
            }
            fields = truth(p, s, w);
            fields.name = front + u' ' + name;
            break;
        }
    }
    return {{}, joined(lines), fields};
}

CorpusText OrderCorpus::nameParts() {
    Style s = style();
    s.nameBlank = u" "_s;
    const Person p = person();
    Written w;
    w.telFormat = below(2);
    QStringList lines;
    const auto add = [&](const QString& line) { addLine(lines, s, line); };
    const bool bracketed = chance(50);
    add(caption({bracketed ? u"お名前（姓）" : u"姓"}, p.family));
    add(caption({bracketed ? u"お名前（名）" : u"名"}, p.given));
    if (chance(60)) {
        add(caption({u"セイ", u"フリガナ（姓）"}, p.familyKana));
        add(caption({u"メイ", u"フリガナ（名）"}, p.givenKana));
    }
    add(caption({u"郵便番号"}, zipText(s, p, false, chance(70))));
    add(caption({u"都道府県"}, p.prefecture));
    add(caption({u"市区町村"}, p.city));
    add(caption({u"町名・番地", u"番地", u"町域・番地"}, p.townAsWritten + digits(s, p.street)));
    if (!p.building.isEmpty() || chance(40)) {
        add(caption({u"建物名", u"建物名・部屋番号", u"マンション名"}, buildingText(s, p)));
    }
    add(caption({u"電話番号", u"携帯電話番号"}, telText(s, p, w.telFormat)));
    if (chance(50)) {
        add(caption({u"メールアドレス"}, p.mail));
    }
    return {{}, joined(lines), truth(p, s, w)};
}

CorpusText OrderCorpus::oneLine() {
    Style s = style();
    if (s.honorific.trimmed().isEmpty()) {
        s.honorific = u" 様"_s;
    }
    const Person p = person();
    Written w;
    w.at = chance(70) ? BuildingAt::AfterBlank : BuildingAt::Glued;
    w.telFormat = chance(90) ? below(2) : -1;
    const QString name = p.family + s.nameBlank + p.given + s.honorific;
    const QString address = zipText(s, p, true, true) + u' ' + addressWithBuilding(s, p, w.at);
    const QString tel = w.telFormat < 0 ? QString()
                                        : pick({u" TEL ", u" TEL：", u"　電話：", u" 携帯 "}) +
                                              telText(s, p, w.telFormat);
    QString line;
    switch (below(3)) {
        case 0:
            line = address + u' ' + name + tel;
            break;
        case 1:
            line = pick({u"お届け先：", u"【送付先】", u"送り先 "}) + name + u' ' + address + tel;
            break;
        default:
            line = name + u"　"_s + address + tel;
            break;
    }
    return {{}, line, truth(p, s, w)};
}

// A whole confirmation mail: greeting, order details, the orderer's and the recipient's blocks,
// the items (up to some 300 lines in all), delivery wishes and the shop's signature with its own
// address and telephone.
CorpusText OrderCorpus::confirmationMail() {
    const Style s = style();
    const Person orderer = person();
    const Person recipient = person();
    const Person shop = person();
    const bool same = chance(20);
    const QString rule = pick({u"━━━━━━━━━━━━━━━━━━━━", u"----------------------------------------",
                               u"========================================", u"────────────────"});
    const QString shopName =
        pick({u"サンプル通販", u"雑貨の店ミドリ", u"北斗ストア", u"アサヒ商店 オンラインショップ"});
    QStringList lines;
    lines << orderer.family + u' ' + orderer.given + u" 様"_s << QString();
    lines << u"この度は「"_s + shopName + u"」をご利用いただき、誠にありがとうございます。"_s;
    lines << u"以下の内容でご注文を承りましたので、ご確認ください。"_s << QString();
    lines << rule;
    lines << u"■ご注文番号："_s + QString::number(20240000 + below(9999)) + u'-' +
                 QString::number(1000 + below(8999));
    lines << u"■ご注文日時：2024年"_s + QString::number(1 + below(12)) + u"月"_s +
                 QString::number(1 + below(28)) + u"日 "_s + QString::number(8 + below(14)) + u':' +
                 QString::number(10 + below(49));
    lines << u"■お支払い方法："_s +
                 pick({u"クレジットカード", u"代金引換", u"銀行振込", u"コンビニ払い"});
    lines << rule << QString();

    const Written ordererLines = blockLines(s, orderer);
    QStringList ordererBlock = QStringList{heading(false)} + ordererLines.lines;
    if (chance(50)) {
        ordererBlock.append(caption({u"メールアドレス", u"E-mail"}, orderer.mail));
    }
    Written recipientLines;
    QStringList recipientBlock;
    if (same) {
        recipientBlock = {heading(true),
                          pick({u"ご注文者と同じ", u"同上", u"（ご注文者様と同じ）"})};
    } else {
        recipientLines = blockLines(s, recipient);
        recipientBlock = QStringList{heading(true)} + recipientLines.lines;
    }
    QStringList items{pick({u"【ご注文商品】", u"■ご注文内容", u"◆ご購入商品◆", u"[商品]"})};
    const int count = 1 + below(chance(30) ? 75 : 8);
    int total = 0;
    for (int i = 0; i < count; ++i) {
        const int price = 100 * (3 + below(60));
        const int quantity = 1 + below(4);
        total += price * quantity;
        items << u"商品名："_s +
                     pick({u"サンプル商品", u"オーガニックタオル", u"ハンドクリーム",
                           u"ステンレスボトル 500ml"}) +
                     u" "_s + QString::number(i + 1);
        items << u"商品番号：ITEM-"_s + QString::number(1000 + i);
        items << u"数量："_s + QString::number(quantity) + u"個　単価："_s +
                     QString::number(price) + u"円（税込）"_s;
        if (chance(30)) {
            items << u"オプション："_s + pick({u"ギフト包装あり", u"のし不要", u"カラー ブルー"});
        }
    }
    items << rule << u"小計："_s + QString::number(total) + u"円"_s << u"送料：660円"_s
          << u"合計："_s + QString::number(total + 660) + u"円"_s << QString();
    const QStringList delivery{u"■配送方法："_s + pick({u"宅配便", u"メール便", u"ゆうパック"}),
                               u"■お届け希望日："_s + pick({u"指定なし", u"2024年6月3日"}),
                               u"■お届け時間帯："_s + pick({u"午前中", u"14時～16時", u"指定なし"}),
                               QString()};

    if (chance(70)) {
        lines << ordererBlock << QString() << recipientBlock << QString() << items << delivery;
    } else {
        lines << items << ordererBlock << QString() << recipientBlock << QString() << delivery;
    }
    lines << u"商品の発送が完了しましたら、改めてご連絡いたします。"_s
          << u"ご不明な点がございましたら、お気軽にお問い合わせください。"_s << QString();
    lines << rule << shopName;
    lines << u"〒"_s + shop.zip + u' ' + shop.prefecture + shop.city + shop.townAsWritten +
                 shop.street;
    lines << u"TEL："_s + shop.tel + u"　FAX："_s + shop.tel;
    lines << u"Mail：shop@example.jp"_s << u"URL：https://shop.example.jp/"_s
          << u"営業時間：10:00～18:00（土日祝を除く）"_s << rule;
    return {{},
            joined(lines),
            same ? truth(orderer, s, ordererLines) : truth(recipient, s, recipientLines)};
}

// One row copied from a spreadsheet, by tabs or commas, with or without its header row.
CorpusText OrderCorpus::spreadsheet() {
    Style s = style();
    s.honorific.clear();
    const Person p = person();
    Written w;
    w.telFormat = below(2);
    const QString separator = chance(50) ? u"\t"_s : u","_s;
    const bool quoted = separator == u"," && chance(30);
    const auto rowOf = [&](const QStringList& cells) {
        QStringList written;
        for (const QString& cell : cells) {
            written.append(quoted ? u'"' + cell + u'"' : cell);
        }
        return written.join(separator);
    };
    struct Column {
        QString header;
        QString value;
    };
    const QString name = p.family + s.nameBlank + p.given;
    const QString zip = zipText(s, p, false, chance(85));
    QList<Column> columns;
    const bool withHeader = chance(50);
    const bool prefectureApart = !withHeader || chance(50);
    columns.append({pick({u"郵便番号", u"〒", u"郵便番号（半角）"}), zip});
    if (prefectureApart) {
        columns.append({u"都道府県"_s, p.prefecture});
    }
    columns.append(
        {pick({u"住所", u"ご住所", u"市区町村・番地"}), addressText(s, p, !prefectureApart)});
    columns.append({pick({u"建物名", u"建物名・部屋番号", u"住所2"}), buildingText(s, p)});
    columns.append({pick({u"氏名", u"お名前", u"名前", u"お届け先氏名"}), name});
    columns.append({pick({u"電話番号", u"TEL", u"電話"}), telText(s, p, w.telFormat)});
    QStringList lines;
    if (withHeader) {
        if (chance(50)) {
            columns.append({u"メールアドレス"_s, p.mail});
        }
        if (chance(40)) {
            columns.insert(0, {u"注文番号"_s, QString::number(100000 + below(899999))});
        }
        if (chance(40)) {
            columns.insert(columns.size() - 1, {u"フリガナ"_s, readingText(p)});
        }
        for (qsizetype i = columns.size() - 1; i > 0; --i) {
            columns.swapItemsAt(i, below(int(i + 1)));
        }
        QStringList headers;
        for (const Column& column : columns) {
            headers.append(column.header);
        }
        lines.append(rowOf(headers));
    }
    QStringList values;
    for (const Column& column : columns) {
        values.append(column.value);
    }
    lines.append(rowOf(values));
    if (chance(15)) {
        const Person other = person();
        QStringList second = values;
        second.replace(second.indexOf(name), other.family + u' ' + other.given);
        lines.append(rowOf(second));
    }
    return {{}, joined(lines), truth(p, s, w)};
}

// A customer's own mail: a greeting, the address in a paragraph of its own, a closing and the
// customer's name again as a signature.
CorpusText OrderCorpus::customerMail() {
    Style s = style();
    const Person p = person();
    Written w = plainLines(s, p);
    QStringList lines;
    lines << pick(
        {u"サンプル通販 御中", u"ご担当者様", u"株式会社ミドリ ご担当者様", u"お世話になります。"});
    lines << QString();
    lines << u"いつもお世話になっております。"_s + p.family + u"です。"_s;
    lines << pick({u"先日お問い合わせした商品を注文いたします。",
                   u"下記の商品を購入したいと思います。", u"以下の内容で注文をお願いします。"});
    lines << pick({u"送り先は下記のとおりです。", u"お届け先は以下の住所にお願いします。",
                   u"発送先は次の通りです。"});
    lines << QString();
    lines << w.lines;
    lines << QString()
          << u"商品："_s + pick({u"ハンドクリーム 2個", u"タオルセット 1点", u"ステンレスボトル"});
    lines << u"支払い："_s + pick({u"代金引換でお願いします", u"銀行振込", u"クレジットカード"});
    lines << QString() << pick({u"よろしくお願いいたします。", u"以上、よろしくお願いします。"});
    if (chance(60)) {
        lines << QString() << p.family + s.nameBlank + p.given;
    }
    return {{}, joined(lines), truth(p, s, w)};
}

// A form whose every caption names its block: ご注文者名, お届け先住所, 配送先電話番号.
CorpusText OrderCorpus::prefixedCaptions() {
    const Style s = style();
    const Person orderer = person();
    const Person recipient = person();
    const QString separator = pick({u"：", u": ", u"　", u"\t", u"】"});
    const bool bracket = separator == u"】"_s;
    const auto line = [&](const QString& caption, const QString& value) {
        return (bracket ? u"【"_s : QString()) + caption + separator + value;
    };
    Written w;
    w.at = chance(50) ? BuildingAt::Apart : BuildingAt::AfterBlank;
    w.telFormat = below(5);
    const auto block = [&](const QString& prefix, const Person& p, int telFormat) {
        QStringList lines;
        lines << line(prefix + pick({u"名", u"氏名", u"お名前", u"様氏名"}),
                      p.family + s.nameBlank + p.given + s.honorific);
        if (chance(40)) {
            lines << line(prefix + pick({u"フリガナ", u"カナ"}), readingText(p));
        }
        lines << line(prefix + pick({u"郵便番号", u"〒"}), zipText(s, p, false, true));
        lines << line(prefix + pick({u"住所", u"ご住所"}), addressWithBuilding(s, p, w.at));
        if (w.at == BuildingAt::Apart && !p.building.isEmpty()) {
            lines << line(prefix + pick({u"建物名", u"住所2"}), buildingText(s, p));
        }
        lines << line(prefix + pick({u"電話番号", u"TEL", u"電話"}), telText(s, p, telFormat));
        return lines;
    };
    const QString ordererWord = pick({u"ご注文者", u"注文者", u"ご購入者", u"ご依頼主"});
    const QString recipientWord = pick({u"お届け先", u"送付先", u"配送先", u"お送り先"});
    QStringList lines;
    lines << line(u"注文番号"_s, QString::number(10000 + below(89999)));
    if (chance(70)) {
        lines << block(ordererWord, orderer, below(5)) << QString()
              << block(recipientWord, recipient, w.telFormat);
    } else {
        lines << block(recipientWord, recipient, w.telFormat) << QString()
              << block(ordererWord, orderer, below(5));
    }
    return {{}, joined(lines), truth(recipient, s, w)};
}

// A web shop's notice: the billing and shipping addresses in blocks, the name first, the
// address on one line with a blank after the prefecture, the country, then the telephone.
CorpusText OrderCorpus::storefrontNotice() {
    Style s = style();
    s.honorific.clear();
    s.prefectureBlank = chance(60);
    const Person orderer = person();
    const Person recipient = person();
    Written w;
    w.at = BuildingAt::Apart;
    w.telFormat = below(2);
    const auto block = [&](const QString& heading, const Person& p, int telFormat) {
        QStringList lines{heading, p.family + s.nameBlank + p.given};
        if (chance(40)) {
            lines << companyName();
        }
        lines << zipText(s, p, chance(50), true) + u' ' + addressText(s, p, true);
        if (!p.building.isEmpty()) {
            lines << buildingText(s, p);
        }
        lines << pick({u"日本", u"Japan", u"日本"}) << telText(s, p, telFormat);
        return lines;
    };
    QStringList lines{u"ご注文ありがとうございます！"_s,
                      QString(),
                      u"注文番号 #"_s + QString::number(1000 + below(8999)),
                      QString(),
                      u"注文概要"_s,
                      u"ハンドクリーム × 2　¥2,400"_s,
                      u"小計　¥2,400"_s,
                      u"配送料　¥500"_s,
                      u"合計　¥2,900"_s,
                      QString()};
    // The company line makes the truth depend on the reader's joining; keep it out of the
    // recipient's block.
    const QStringList recipientBlock = [&] {
        QStringList l{pick({u"配送先住所", u"お届け先住所", u"配送先"}),
                      recipient.family + s.nameBlank + recipient.given};
        l << zipText(s, recipient, chance(50), true) + u' ' + addressText(s, recipient, true);
        if (!recipient.building.isEmpty()) {
            l << buildingText(s, recipient);
        }
        l << pick({u"日本", u"Japan"}) << telText(s, recipient, w.telFormat);
        return l;
    }();
    lines << recipientBlock << QString()
          << block(pick({u"請求先住所", u"ご請求先"}), orderer, below(2));
    lines << QString() << u"配送方法"_s << u"通常配送"_s << QString()
          << u"ご不明な点がございましたら、このメールにご返信ください。"_s;
    return {{}, joined(lines), truth(recipient, s, w)};
}
