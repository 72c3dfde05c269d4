#include "import/label_trim.h"

#include "import/text_fold.h"
#include "text/num_value_text.h"
#include "text/text_trim.h"

const std::array<QStringView, 45> LabelList{
    u"：",       u":",          u"〒",         u"郵便番号",   u"ゆうびんばんごう",
    u"℡",        u"TEL",        u"Tel",        u"tel",        u"Ｔｅｌ",
    u"ｔｅｌ",   u"TEL",        u"ＴＥＬ",     u"お電話番号", u"電話番号",
    u"お電話",   u"電話",       u"おでんわ",   u"でんわ",     u"おなまえ",
    u"お名前",   u"御名前",     u"名前",       u"御氏名",     u"ご氏名",
    u"氏名",     u"おところ１", u"おところ２", u"おところ1",  u"おところ2",
    u"おところ", u"ところ",     u"都道府県",   u"ご住所",     u"住所１",
    u"住所２",   u"住所1",      u"住所2",      u"住所",       u"ご送付先",
    u"送付先",   u"お送り先",   u"送り先",     u"お届け先",   u"届け先",
};

namespace {

// A line that starts with a number of three digits or more, as a numeric field would read it.
bool startsWithNumber(const QString& line) {
    return TrimZero(FilterText(line, NumFormat{})).size() >= 3;
}

}  // namespace

WorkLines TrimLabels(const QStringList& lines) {
    WorkLines w;
    for (qsizetype k = 0; k < kWorkLineCount && k < lines.size(); ++k) {
        w[k] = trimSpaceAndControls(lines.at(k)).toString();
    }
    QString& seventh = w[kWorkLineCount - 1];
    for (QString& line : w) {
        QString s = line;
        for (const QStringView label : LabelList) {
            s.remove(label.toString());
            s = TrimLeftSpaceAndControls(s);
        }
        line = TrimBlanks(s);
        if (startsWithNumber(line)) {
            line = ZenToHan(line);
        }
        // Folded on every turn: so the seventh line is folded before its captions go.
        seventh = ZenToHan(seventh);
    }
    return w;
}
