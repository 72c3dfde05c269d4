#include "carrier/export_layout.h"

#include <QFile>
#include <QRegularExpression>
#include <array>

#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

ExportColumn column(QString title, ExportSource source, FieldLimit limit = {},
                    bool required = false) {
    ExportColumn c;
    c.title = std::move(title);
    c.source = source;
    c.limit = limit;
    c.required = required;
    return c;
}

ExportColumn partColumn(QString title, ExportSource source, int part, int parts, FieldLimit limit,
                        bool required = false) {
    ExportColumn c = column(std::move(title), source, limit, required);
    c.part = part;
    c.parts = parts;
    return c;
}

ExportColumn empty(QString title) {
    return column(std::move(title), ExportSource::Fixed);
}

constexpr FieldLimit half(int limit) {
    return {WidthRule::Half, limit};
}

constexpr FieldLimit mixed(int limit) {
    return {WidthRule::Mixed, limit};
}

struct SourceKey {
    QStringView key;
    ExportSource source;
    bool hasParts;
};

const std::array<SourceKey, 20> kSourceKeys{{
    {u"order", ExportSource::OrderNumber, false},
    {u"slip_type", ExportSource::SlipType, false},
    {u"ship_date", ExportSource::ShipDate, false},
    {u"delivery_date", ExportSource::DeliveryDate, false},
    {u"delivery_time", ExportSource::DeliveryTime, false},
    {u"zip", ExportSource::Zip, false},
    {u"zip_digits", ExportSource::ZipDigits, false},
    {u"tel", ExportSource::Telephone, false},
    {u"address", ExportSource::Address, true},
    {u"company", ExportSource::Company, true},
    {u"name", ExportSource::Name, false},
    {u"honorific", ExportSource::Honorific, false},
    {u"sender_zip", ExportSource::SenderZip, false},
    {u"sender_tel", ExportSource::SenderTelephone, false},
    {u"sender_address", ExportSource::SenderAddress, true},
    {u"sender_name", ExportSource::SenderName, false},
    {u"item", ExportSource::Item, true},
    {u"billing_code", ExportSource::BillingCode, false},
    {u"billing_class", ExportSource::BillingClass, false},
    {u"fare_number", ExportSource::FareNumber, false},
}};

// The fields of a column line, split at commas outside double quotes; "" in quotes is one ".
QStringList splitColumnLine(QStringView line) {
    QStringList fields(1);
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'"') {
            if (quoted && i + 1 < line.size() && line.at(i + 1) == u'"') {
                fields.last() += c;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == u',' && !quoted) {
            fields.append(QString());
        } else {
            fields.last() += c;
        }
    }
    for (QString& field : fields) {
        field = field.trimmed();
    }
    return fields;
}

class LayoutReader {
public:
    explicit LayoutReader(const QString& fileName) : fileName_(fileName) {}

    [[noreturn]] void fail(int line, const QString& what) const {
        throw AppError(u"%1 の %2 行目: %3"_s.arg(fileName_).arg(line).arg(what));
    }

    ExportColumn readColumn(QStringView value, int line) const {
        const QStringList fields = splitColumnLine(value);
        if (fields.size() < 2 || fields.at(0).isEmpty()) {
            fail(line, u"column= には列の名前と内容をカンマで区切って書きます"_s);
        }
        ExportColumn c;
        c.title = fields.at(0);
        readSource(fields.at(1), c, line);
        for (qsizetype i = 2; i < fields.size(); ++i) {
            const QString& option = fields.at(i);
            if (option == u"required"_s) {
                c.required = true;
            } else if (!readLimit(option, c.limit)) {
                fail(line, u"「%1」は長さの指定 (全角N、半角N、幅N) でも required でもありません"_s.arg(option));
            }
        }
        return c;
    }

private:
    void readSource(const QString& source, ExportColumn& c, int number) const {
        if (source.startsWith(u'=')) {
            // The fixed text, its quotes already taken off by splitColumnLine.
            c.source = ExportSource::Fixed;
            c.fixed = source.sliced(1);
            return;
        }
        static const QRegularExpression withParts(u"^([a-z_]+)(?:\\s+(\\d+)(?:/(\\d+))?)?$"_s);
        const QRegularExpressionMatch match = withParts.match(source);
        if (match.hasMatch()) {
            for (const SourceKey& key : kSourceKeys) {
                if (key.key != match.captured(1)) {
                    continue;
                }
                const bool partsGiven = match.hasCaptured(2);
                if (partsGiven && !key.hasParts) {
                    break;
                }
                c.source = key.source;
                c.part = partsGiven ? match.captured(2).toInt() : 1;
                c.parts = match.hasCaptured(3) ? match.captured(3).toInt() : 1;
                const bool item = key.source == ExportSource::Item;
                if (c.part < 1 || c.parts < 1 || (item ? c.part > 3 : c.part > c.parts)) {
                    break;
                }
                return;
            }
        }
        fail(number, u"「%1」は列の内容として使えません"_s.arg(source));
    }

    static bool readLimit(const QString& text, FieldLimit& limit) {
        static const QRegularExpression pattern(u"^(全角|半角|幅)(\\d{1,4})$"_s);
        const QRegularExpressionMatch match = pattern.match(text);
        if (!match.hasMatch()) {
            return false;
        }
        const QString rule = match.captured(1);
        limit.rule = rule == u"全角"_s   ? WidthRule::Full
                     : rule == u"半角"_s ? WidthRule::Half
                                         : WidthRule::Mixed;
        limit.limit = match.captured(2).toInt();
        return limit.limit > 0;
    }

    QString fileName_;
};

}  // namespace

ExportLayout b2Layout() {
    using S = ExportSource;
    ExportLayout layout;
    layout.name = u"ヤマト運輸 B2クラウド"_s;
    layout.columns = {
        column(u"お客様管理番号"_s, S::OrderNumber, half(50)),
        column(u"送り状種類"_s, S::SlipType, half(1), true),
        empty(u"クール区分"_s),
        empty(u"伝票番号"_s),
        column(u"出荷予定日"_s, S::ShipDate, half(10), true),
        column(u"お届け予定（指定）日"_s, S::DeliveryDate, half(10)),
        column(u"配達時間帯"_s, S::DeliveryTime, half(4)),
        empty(u"お届け先コード"_s),
        column(u"お届け先電話番号"_s, S::Telephone, half(15), true),
        empty(u"お届け先電話番号枝番"_s),
        column(u"お届け先郵便番号"_s, S::Zip, half(8), true),
        partColumn(u"お届け先住所"_s, S::Address, 1, 2, mixed(32), true),
        partColumn(u"お届け先住所（アパートマンション名）"_s, S::Address, 2, 2, mixed(16)),
        partColumn(u"お届け先会社・部門名１"_s, S::Company, 1, 2, mixed(25)),
        partColumn(u"お届け先会社・部門名２"_s, S::Company, 2, 2, mixed(25)),
        column(u"お届け先名"_s, S::Name, mixed(16), true),
        empty(u"お届け先名略称カナ"_s),
        column(u"敬称"_s, S::Honorific, mixed(2)),
        empty(u"ご依頼主コード"_s),
        column(u"ご依頼主電話番号"_s, S::SenderTelephone, half(15), true),
        empty(u"ご依頼主電話番号枝番"_s),
        column(u"ご依頼主郵便番号"_s, S::SenderZip, half(8), true),
        partColumn(u"ご依頼主住所"_s, S::SenderAddress, 1, 2, mixed(32), true),
        partColumn(u"ご依頼主住所（アパートマンション名）"_s, S::SenderAddress, 2, 2, mixed(16)),
        column(u"ご依頼主名"_s, S::SenderName, mixed(16), true),
        empty(u"ご依頼主略称カナ"_s),
        empty(u"品名コード１"_s),
        partColumn(u"品名１"_s, S::Item, 1, 1, mixed(25)),
        empty(u"品名コード２"_s),
        partColumn(u"品名２"_s, S::Item, 2, 1, mixed(25)),
        empty(u"荷扱い１"_s),
        empty(u"荷扱い２"_s),
        empty(u"記事"_s),
        empty(u"コレクト代金引換額（税込）"_s),
        empty(u"コレクト内消費税額等"_s),
        empty(u"営業所止置き"_s),
        empty(u"営業所コード"_s),
        empty(u"発行枚数"_s),
        empty(u"個数口枠の印字"_s),
        column(u"ご請求先顧客コード"_s, S::BillingCode, half(12), true),
        column(u"ご請求先分類コード"_s, S::BillingClass, half(3)),
        column(u"運賃管理番号"_s, S::FareNumber, half(2), true),
    };
    layout.tracking = b2TrackingColumns();
    return layout;
}

ExportLayout clickPostLayout() {
    using S = ExportSource;
    ExportLayout layout;
    layout.name = u"日本郵便 クリックポスト"_s;
    layout.columns = {
        column(u"お届け先郵便番号"_s, S::Zip, half(8), true),
        column(u"お届け先氏名"_s, S::Name, mixed(20), true),
        column(u"お届け先敬称"_s, S::Honorific, mixed(2)),
        partColumn(u"お届け先住所1行目"_s, S::Address, 1, 4, mixed(20), true),
        partColumn(u"お届け先住所2行目"_s, S::Address, 2, 4, mixed(20)),
        partColumn(u"お届け先住所3行目"_s, S::Address, 3, 4, mixed(20)),
        partColumn(u"お届け先住所4行目"_s, S::Address, 4, 4, mixed(20)),
        partColumn(u"内容品"_s, S::Item, 1, 1, mixed(15), true),
    };
    return layout;
}

ExportLayout parseExportLayout(QByteArrayView bytes, const QString& fileName) {
    QByteArrayView body = bytes;
    if (body.startsWith("\xEF\xBB\xBF")) {
        body = body.sliced(3);
    }
    const QString text = QString::fromUtf8(body);
    const LayoutReader reader(fileName);
    ExportLayout layout;
    int number = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++number;
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0) {
            reader.fail(number, u"「キー=値」の形ではありません"_s);
        }
        const QStringView key = line.first(equals).trimmed();
        const QStringView value = line.sliced(equals + 1).trimmed();
        if (key == u"name") {
            layout.name = value.toString();
        } else if (key == u"header") {
            if (value != u"yes" && value != u"no") {
                reader.fail(number, u"header= は yes か no です"_s);
            }
            layout.header = value == u"yes";
        } else if (key == u"charset") {
            if (value != u"jis0208" && value != u"cp932") {
                reader.fail(number, u"charset= は jis0208 か cp932 です"_s);
            }
            layout.charset = value == u"jis0208" ? CarrierCharset::JisX0208 : CarrierCharset::Cp932;
        } else if (key == u"tracking_order") {
            layout.tracking.orderNumber = value.toString();
        } else if (key == u"tracking_number") {
            layout.tracking.trackingNumber = value.toString();
        } else if (key == u"column") {
            layout.columns.push_back(reader.readColumn(value, number));
        } else {
            reader.fail(number, u"「%1」というキーはありません"_s.arg(key));
        }
    }
    if (layout.columns.empty()) {
        throw AppError(u"%1 に列 (column=) がありません"_s.arg(fileName));
    }
    if (layout.tracking.orderNumber.isEmpty() != layout.tracking.trackingNumber.isEmpty()) {
        throw AppError(u"%1: tracking_order= と tracking_number= は両方とも書きます"_s.arg(fileName));
    }
    return layout;
}

ExportLayout exportLayoutNamed(const QString& format) {
    if (format == u"b2"_s) {
        return b2Layout();
    }
    if (format == u"clickpost"_s) {
        return clickPostLayout();
    }
    QFile file(format);
    if (!file.open(QIODevice::ReadOnly)) {
        throw AppError(u"レイアウトファイル %1 を読み込めません: %2"_s.arg(format, file.errorString()));
    }
    return parseExportLayout(file.readAll(), format);
}
