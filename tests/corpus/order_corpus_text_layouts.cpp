// The layouts of whole texts: company addressees, names in parts, everything on one line,
// confirmation mails, spreadsheet rows, customers' own mails, prefixed captions and web shops'
// notices.
#include "tests/corpus/order_corpus.h"

using namespace Qt::Literals::StringLiterals;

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
