// The layouts of the harder parts of real mails: telephones written for abroad, form captions
// with hints, question-and-answer notices, recipient blocks that point to the orderer,
// signatures, item tables, holds for collection, organisations and addresses in sentences.
#include "tests/corpus/order_corpus.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The index of the line holding text, or -1.
qsizetype lineWith(const QStringList& lines, const QString& text) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).contains(text)) {
            return i;
        }
    }
    return -1;
}

}  // namespace

// A second number of the mail: a fax, an emergency contact.
QString OrderCorpus::otherTelephone() {
    return pick({u"03", u"06"}) + u'-' + QString::number(1000 + below(8999)) + u'-' +
           QString::number(1000 + below(8999));
}

// The telephone for abroad (+81 …) or with its area code in full-width brackets; the person
// types it the domestic way.
CorpusText OrderCorpus::internationalTelephone() {
    Style s = style();
    const Person p = person();
    Written w = blockLines(s, p);
    const QStringList groups = p.tel.split(u'-');
    const QString national = groups.at(0).sliced(1);
    // Written without separators, only a mobile's or Tokyo's and Osaka's number has one reading.
    const bool gluable = groups.at(0).size() == 2 || groups.at(0).endsWith(u'0');
    QString written;
    switch (below(gluable ? 6 : 5)) {
        case 0:
            written = u"+81 "_s + national + u' ' + groups.at(1) + u' ' + groups.at(2);
            break;
        case 1:
            written = u"+81-"_s + national + u'-' + groups.at(1) + u'-' + groups.at(2);
            break;
        case 2:
            written = u"+81 (0)"_s + national + u'-' + groups.at(1) + u'-' + groups.at(2);
            break;
        case 3:
            written = u"（"_s + groups.at(0) + u"）"_s + groups.at(1) + u'-' + groups.at(2);
            break;
        case 4:
            written = groups.at(0) + u"（"_s + groups.at(1) + u"）"_s + groups.at(2);
            break;
        default:
            written = u"+81"_s + national + groups.at(1) + groups.at(2);
            break;
    }
    written = digits(s, written);
    if (w.telFormat >= 0) {
        const qsizetype at = lineWith(w.lines, telText(s, p, w.telFormat));
        w.lines[at].replace(telText(s, p, w.telFormat), written);
    } else {
        w.lines.append(caption({u"電話番号", u"TEL", u"Phone"}, written));
    }
    // Another number of the mail, before or after the addressee's.
    if (chance(40)) {
        const QString other = caption({u"FAX", u"緊急連絡先", u"FAX番号"}, otherTelephone());
        const qsizetype at = lineWith(w.lines, written);
        w.lines.insert(chance(50) ? at : at + 1, other);
    }
    w.telFormat = 0;
    const QStringList lines = QStringList{heading(true)} + w.lines;
    return {{}, joined(lines), truth(p, s, w)};
}

// A form-mail plugin's notice: captions with hints for the form's user, empty optional fields,
// the code without its hyphen.
CorpusText OrderCorpus::hintedCaptions() {
    const Style s = style();
    const Person p = person();
    Written w;
    w.telFormat = below(2);
    w.at = BuildingAt::Apart;
    QStringList lines{pick({u"フォームから以下の内容が送信されました。", u"ご注文フォーム送信内容",
                            u"━━━━━━ 送信内容 ━━━━━━"})};
    const auto add = [&](const QString& line) { addLine(lines, s, line); };
    add(caption({u"お名前（漢字）", u"お名前（必須）", u"氏名（全角）", u"お名前 ※必須"},
                p.family + s.nameBlank + p.given + s.honorific));
    if (chance(60)) {
        add(caption({u"フリガナ（全角カナ）", u"ふりがな（ひらがな）", u"フリガナ"},
                    readingText(p)));
    }
    if (chance(50)) {
        add(caption({u"会社名（法人の方のみ）", u"会社名（任意）"}, QString()));
        add(caption({u"部署名（法人の方のみ）", u"部署名（任意）"}, QString()));
    }
    add(caption({u"郵便番号（例：123-4567）", u"郵便番号（半角数字7桁）", u"〒（ハイフンなし）",
                 u"郵便番号（例）1234567"},
                zipText(s, p, false, chance(30))));
    add(caption(
        {u"住所（都道府県から）", u"ご住所（番地まで）", u"住所（例：東京都千代田区1-2-3）"},
        addressText(s, p, true)));
    const QString building = buildingText(s, p);
    if (!building.isEmpty() || chance(50)) {
        add(caption({u"マンション等", u"マンション名等（任意）", u"建物名（任意）",
                     u"建物名・部屋番号（例：サンプルビル101）"},
                    building));
    }
    add(caption({u"電話番号（例：090-1234-5678）", u"電話番号（ハイフンなし）",
                 u"電話番号（日中ご連絡のつく番号）"},
                telText(s, p, w.telFormat)));
    add(caption({u"メールアドレス（確認用）", u"メールアドレス"}, p.mail));
    add(caption({u"ご注文内容", u"お問い合わせ内容"},
                pick({u"ハンドクリーム 2個", u"米粉 1kg ×3", u"定期便の申し込み"})));
    return {{}, joined(lines), truth(p, s, w)};
}

// A question-and-answer notice: each question, then its answer on the same or the next line.
CorpusText OrderCorpus::questionAnswer() {
    Style s = style();
    const Person p = person();
    Written w;
    w.telFormat = below(2);
    w.at = BuildingAt::Apart;
    const int form = below(4);
    int number = 0;
    QStringList lines{pick({u"新しい回答がありました。", u"以下の内容で受け付けました。",
                            u"回答の概要", u"フォーム「ご注文受付」の回答"})};
    const auto ask = [&](const QString& question, const QString& answer) {
        ++number;
        lines << QString();
        switch (form) {
            case 0:
                lines << u"Q%1. "_s.arg(number) + question << u"A."_s << answer;
                break;
            case 1:
                lines << u"質問："_s + question << u"回答："_s + answer;
                break;
            case 2:
                lines << question << answer;
                break;
            default:
                lines << u"Q%1："_s.arg(number) + question << u"A："_s + answer;
                break;
        }
    };
    const bool sentences = chance(50);
    ask(sentences ? pick({u"お名前を教えてください", u"お名前を入力してください"})
                  : pick({u"お名前", u"氏名（漢字）"}),
        p.family + s.nameBlank + p.given + s.honorific);
    ask(sentences ? pick({u"お届け先の郵便番号を入力してください", u"郵便番号を教えてください"})
                  : pick({u"郵便番号", u"郵便番号（ハイフンなし）"}),
        zipText(s, p, chance(30), chance(50)));
    ask(sentences ? pick({u"お届け先のご住所をご記入ください", u"ご住所を入力してください"})
                  : pick({u"ご住所", u"住所（番地まで）"}),
        addressText(s, p, true));
    if (!p.building.isEmpty()) {
        ask(pick({u"建物名・部屋番号", u"マンション名・部屋番号（任意）"}), buildingText(s, p));
    }
    ask(sentences ? pick({u"お電話番号を入力してください", u"日中つながる電話番号を教えてください"})
                  : pick({u"電話番号", u"お電話番号"}),
        telText(s, p, w.telFormat));
    ask(pick({u"ご希望の商品", u"ご注文の数量"}), pick({u"梅干し 500g", u"2", u"ギフトセットA"}));
    return {{}, joined(lines), truth(p, s, w)};
}

// The recipient block of a cart's mail under a note, its name caption saying 同上 and its
// other captions empty: the orderer is the recipient.
CorpusText OrderCorpus::recipientSaysSame() {
    const Style s = style();
    const Person orderer = person();
    const Written w = captionLines(s, orderer);
    const QStringList ordererBlock = QStringList{heading(false)} + w.lines;
    QStringList recipientBlock{heading(true) +
                               pick({u"（ご注文者と異なる場合）", u"（ご注文者様と別の場合のみ）",
                                     u"", u" ※ご注文者と異なる場合のみご記入ください"})};
    recipientBlock << caption({u"お名前", u"氏名"},
                              pick({u"同上", u"ご注文者と同じ", u"同上", u"注文者と同じ"}));
    for (const QStringView word : {u"郵便番号", u"住所", u"電話番号"}) {
        if (chance(80)) {
            recipientBlock << caption({word}, QString());
        }
    }
    const QStringList lines = ordererBlock + QStringList{QString()} + recipientBlock +
                              QStringList{QString(), u"【ご注文商品】"_s, u"サンプル商品 1個"_s};
    return {{}, joined(lines), truth(orderer, s, w)};
}

// A customer's own mail with a signature after "--": the destination is the body's, or the
// signature's when the customer says so.
CorpusText OrderCorpus::signatureMail() {
    const Style s = style();
    const Person body = person();
    const Person writer = person();
    const bool toSignature = chance(40);
    QStringList lines{
        pick({u"お世話になります。", u"こんにちは。"}),
        pick({u"先日拝見した商品を注文します。", u"以下の商品をお願いします。"}),
        pick({u"北海道産 小豆 1kg 2袋", u"静岡県産 煎茶 100g ×3", u"ハンドクリーム 2個"})};
    Written bodyLines;
    if (toSignature) {
        lines << pick({u"送り先は下の署名の住所でお願いします。",
                       u"お届け先は署名の住所にお願いします。", u"署名の宛先に送ってください。"});
    } else {
        lines << pick({u"送り先は下記でお願いします。", u"お届け先は次の通りです。"});
        bodyLines = plainLines(s, body);
        lines << QString() << bodyLines.lines;
    }
    lines << QString() << pick({u"よろしくお願いいたします。", u"以上です。"}) << QString();
    Written writerLines = plainLines(s, writer);
    lines << u"--"_s << writerLines.lines;
    return {
        {}, joined(lines), toSignature ? truth(writer, s, writerLines) : truth(body, s, bodyLines)};
}

// The recipient's block with the items after it, their names beginning with a prefecture.
CorpusText OrderCorpus::itemsAfterRecipient() {
    const Style s = style();
    const Person p = person();
    const Written w = blockLines(s, p);
    QStringList lines{pick({u"ご注文の商品を発送いたしました。", u"ご注文ありがとうございます。"}),
                      QString(), heading(true)};
    lines << w.lines << QString();
    if (chance(50)) {
        lines << pick({u"【発送内容】", u"■ご注文商品", u"[商品]"});
    }
    if (chance(50)) {
        lines << pick({u"品番　商品名　数量　金額", u"商品名 / 数量 / 小計"});
    }
    const int count = 1 + below(4);
    for (int i = 0; i < count; ++i) {
        const QString name =
            pick({u"北海道産 小豆 1kg", u"静岡県産 深蒸し煎茶 100g", u"鹿児島県産 さつまいも 5kg",
                  u"青森県産 りんごジュース", u"京都府 宇治抹茶 30g", u"沖縄県産 黒糖"});
        switch (below(3)) {
            case 0:
                lines << name + u"　×"_s + QString::number(1 + below(3));
                break;
            case 1:
                lines << u"T-%1　"_s.arg(100 + i) + name + u"　"_s + QString::number(1 + below(3)) +
                             u"　"_s + QString::number(1000 + 100 * below(30)) + u"円"_s;
                break;
            default:
                lines << name + u" "_s + QString::number(1 + below(3)) + u"袋"_s;
                break;
        }
    }
    lines << u"送料　770円"_s;
    return {{}, joined(lines), truth(p, s, w)};
}

// A parcel held at a post office or a carrier's depot, an organisation above the person, 宛
// after the name, or a building under ■マンション等.
CorpusText OrderCorpus::heldOrOrganisation() {
    Style s = style();
    Person p = person();
    Written w;
    w.at = BuildingAt::Apart;
    w.telFormat = below(2);
    QStringList lines{pick({u"注文します。", u"いつもお世話になっております。"}), QString()};
    const auto add = [&](const QString& line) { addLine(lines, s, line); };
    const QString person = p.family + s.nameBlank + p.given;
    QString name = person;
    switch (below(4)) {
        case 0: {
            p.building = pick({u"中央郵便局留め", u"駅前郵便局留め", u"営業所止め", u"郵便局留"});
            p.building.prepend(p.city.left(2));
            add(zipText(s, p, true, true));
            add(addressText(s, p, true));
            add(p.building);
            add(person + s.honorific);
            break;
        }
        case 1: {
            const QString organisation = pick({u"社会福祉法人 さくら会", u"医療法人 青葉会",
                                               u"一般社団法人 みらい協会", u"学校法人 北斗学園"});
            const QString unit =
                chance(50)
                    ? pick({u"特別養護老人ホーム さくら苑", u"青葉クリニック", u"みらい保育園"})
                    : QString();
            name = organisation + (unit.isEmpty() ? QString() : u' ' + unit) + u' ' + person;
            add(zipText(s, p, true, true));
            add(addressWithBuilding(s, p, w.at));
            if (!p.building.isEmpty()) {
                add(buildingText(s, p));
            }
            add(organisation);
            if (!unit.isEmpty()) {
                add(unit);
            }
            add(person + pick({u" 様", u"様", u""}));
            break;
        }
        case 2:
            add(zipText(s, p, true, true));
            add(addressWithBuilding(s, p, w.at));
            if (!p.building.isEmpty()) {
                add(buildingText(s, p));
            }
            add(person + pick({u" 宛", u"宛", u" 様宛", u"様宛て", u" あて"}));
            break;
        default:
            for (const auto& [word, value] :
                 {std::pair{u"お名前"_s, person + s.honorific},
                  std::pair{u"郵便番号"_s, zipText(s, p, false, true)},
                  std::pair{u"住所"_s, addressText(s, p, true)},
                  std::pair{pick({u"マンション等", u"マンション・アパート名", u"アパート名"}),
                            buildingText(s, p)}}) {
                add(u"■"_s + word);
                add(value);
            }
            break;
    }
    add(pick({u"", u"TEL ", u"携帯 "}) + telText(s, p, w.telFormat));
    Destination fields = truth(p, s, w);
    fields.name = name;
    return {{}, joined(lines), fields};
}

// A customer's sentence that holds the address, the name and the telephone.
CorpusText OrderCorpus::addressInSentence() {
    Style s = style();
    s.honorific.clear();
    const Person p = person();
    Written w;
    w.at = chance(50) ? BuildingAt::AfterBlank : BuildingAt::Glued;
    w.telFormat = below(2);
    const QString address =
        zipText(s, p, true, true) + pick({u" ", u""}) + addressWithBuilding(s, p, w.at);
    QStringList lines{
        pick({u"こんにちは、先月も注文した者です。", u"お世話になります。"}),
        pick({u"今回も柚子ポン酢を3本お願いします。", u"ギフトセットを1つお願いします。"})};
    lines << pick({u"届け先は%1までお願いします。", u"送り先は%1でお願いします。",
                   u"%1に送ってください。"})
                 .arg(address);
    lines << pick({u"名前は%1です。", u"宛名は%1でお願いします。"})
                 .arg(p.family + s.nameBlank + p.given);
    lines << pick({u"電話番号は%1です。", u"電話は%1です。"}).arg(telText(s, p, w.telFormat));
    return {{}, joined(lines), truth(p, s, w)};
}
