#include "import/order_csv/header_roles.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <mutex>
#include <vector>

#include "import/text_fold.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using enum HeaderRole;

// Punctuation and blanks that exports put between the words of a header.
const QString kIgnored = u" \t-_.:/\\()[]<>{}#・･【】「」『』〔〕＜＞"_s;

// Half-width, lower case, without blanks and punctuation, circled numbers as digits: the form
// in which headers and the words below are compared.
QString normalized(QStringView header) {
    const QString folded = ZenToHan(header).toLower();
    QString result;
    result.reserve(folded.size());
    for (const QChar c : folded) {
        if (c.unicode() >= u'\u2460' && c.unicode() <= u'\u2468') {  // ① to ⑨
            // ② is one after ①, so it becomes '1' + 1 = '2', and "商品②" compares and counts like
            // "商品2".
            result += QChar(u'1' + (c.unicode() - u'\u2460'));
        } else if (!kIgnored.contains(c) && c != u'\u3000') {
            result += c;
        }
    }
    return result;
}

// A list of words, put in their compared form when first used: the program's start, which
// builds every list, needs none of them.
class Words {
public:
    Words(std::initializer_list<QStringView> words) : given_(words) {}

    bool foundIn(const QString& text) const {
        const QStringList& words = compared();
        return std::any_of(words.begin(), words.end(),
                           [&text](const QString& word) { return text.contains(word); });
    }
    bool equals(const QString& text) const { return compared().contains(text); }
    // Where the longest word that ends text starts; -1 when none does.
    qsizetype endOf(const QString& text) const {
        for (const QString& word : compared()) {
            if (text.endsWith(word)) {
                return text.size() - word.size();
            }
        }
        return -1;
    }
    bool startOf(const QString& text) const {
        const QStringList& words = compared();
        return std::any_of(words.begin(), words.end(),
                           [&text](const QString& word) { return text.startsWith(word); });
    }
    // Removes the longest word that starts text; true when one did.
    bool removePrefixFrom(QString& text) const {
        for (const QString& word : compared()) {
            if (text.startsWith(word)) {
                text.remove(0, word.size());
                return true;
            }
        }
        return false;
    }
    // Removes the first word found; true when one was.
    bool removeFrom(QString& text) const {
        for (const QString& word : compared()) {
            const qsizetype at = text.indexOf(word);
            if (at >= 0) {
                text.remove(at, word.size());
                return true;
            }
        }
        return false;
    }

private:
    const QStringList& compared() const {
        std::call_once(comparedOnce_, [this] {
            for (const QStringView word : given_) {
                compared_.append(normalized(word));
            }
            // The longest first, so that "お届け先" is found before "届け先".
            std::stable_sort(
                compared_.begin(), compared_.end(),
                [](const QString& a, const QString& b) { return a.size() > b.size(); });
        });
        return compared_;
    }

    std::vector<QStringView> given_;
    mutable std::once_flag comparedOnce_;
    mutable QStringList compared_;
};

const Words kRecipient{u"お届け先",   u"お届先",    u"届け先",      u"届先",      u"送付先",
                       u"配送先",     u"発送先",    u"お送り先",    u"送り先",    u"宛先",
                       u"あて先",     u"配達先",    u"納品先",      u"出荷先",    u"受取人",
                       u"受け取り人", u"受取り人",  u"お受取人",    u"受取者",    u"受け取り者",
                       u"shipping",   u"shipto",    u"ship",        u"recipient", u"receiver",
                       u"delivery",   u"deliverto", u"destination", u"consignee"};
const Words kOrderer{u"ご注文者", u"注文者",   u"ご購入者", u"購入者",    u"ご請求先",
                     u"請求先",   u"ご依頼主", u"依頼主",   u"billing",   u"billto",
                     u"bill",     u"buyer",    u"customer", u"purchaser", u"orderer"};
// Words that name a side only in front of an address or name column: "発送電話番号" is the
// recipient's, "受注名" the orderer's, but "発送日" and "受注日" are nobody's.
const Words kRecipientPrefix{u"発送", u"配送", u"お届け", u"届け"};
const Words kOrdererPrefix{u"受注", u"注文", u"購入"};

// Checked on the whole header, before the side is taken off: "shipping" is both a side and a
// charge.
const Words kShippingCharge{u"送料",           u"配送料",      u"shippingprice",
                            u"shippingcost",   u"shippingfee", u"shippingcharge",
                            u"shippingamount", u"shipcharge",  u"shippingrate"};
const Words kTax{u"tax", u"消費税", u"税額", u"税率"};
const Words kTaxRate{u"税率", u"taxrate", u"消費税率", u"税区分"};
const Words kReducedRate{u"軽減税率", u"軽減対象", u"軽減", u"reducedrate", u"reducedtax"};
const Words kOrderDate{u"注文日",   u"注文日時",  u"受注日",       u"受注日時",  u"購入日",
                       u"購入日時", u"orderdate", u"purchasedate", u"createdat", u"注文年月日"};
// What the customer asked of the delivery: the carriers' files carry it.
const Words kDeliveryTime{u"時間帯", u"希望時間", u"指定時間", u"お届け時間", u"配達時間",
                          u"配送時間", u"deliverytime", u"timeslot"};
const Words kDeliveryDate{u"お届け希望日", u"お届け日", u"お届け指定日", u"お届け予定日",
                          u"配送希望日", u"配送指定日", u"配達希望日", u"配達指定日",
                          u"着日指定", u"到着希望日", u"deliverydate"};

const Words kNothing{u"フリガナ",   u"ふりがな", u"カナ",    u"かな",       u"kana",
                     u"furigana",   u"読み",     u"よみ",    u"yomi",       u"mail",
                     u"メール",     u"url",      u"fax",     u"ファックス", u"配送会社",
                     u"運送会社",   u"配送業者", u"carrier", u"method",     u"servicelevel",
                     u"方法",       u"tracking", u"伝票",    u"country",    u"国",
                     u"問い合わせ", u"問合せ",   u"送り状"};
// A reading of a name split in two: "お名前(セイ)", "氏名(メイ)".
const Words kReadingSuffix{u"セイ", u"メイ", u"せい", u"めい"};
// The family and given part of a name split by a suffix: "お名前(姓)", "氏名(名)".
const Words kFamilySuffix{u"姓", u"苗字", u"名字", u"氏", u"last", u"family"};
const Words kGivenSuffix{u"名", u"名前", u"first", u"given"};
const Words kPostalCode{u"郵便番号", u"〒", u"zip", u"postal", u"postcode", u"郵便"};
const Words kTelephone{u"電話", u"tel", u"phone", u"携帯", u"連絡先"};
const Words kPrefecture{u"都道府県", u"prefecture", u"state", u"province"};
const Words kCity{u"市区町村", u"都市区", u"市区郡", u"市町村", u"city"};
const Words kTown{u"町以降", u"町域", u"町名", u"番地", u"丁目", u"town"};
const Words kStreet{u"street"};
const Words kBuilding{u"建物", u"マンション", u"ビル名", u"building", u"apartment", u"部屋"};
const Words kAddress{u"住所", u"所在地", u"address", u"addr"};
const Words kCompany{u"会社", u"法人", u"企業", u"屋号", u"company", u"部署", u"department"};
const Words kItem{u"商品名", u"品名",        u"品目",     u"作品名",      u"アイテム名",
                  u"内容品", u"productname", u"itemname", u"producttitle"};
const Words kItemAlone{u"商品", u"product", u"item", u"lineitem", u"title", u"作品", u"アイテム"};
// An item's code rather than its name: 品名コード, 商品名コード.
const Words kItemCode{u"コード", u"code", u"番号", u"sku", u"jan"};
const Words kQuantity{u"数量", u"個数", u"注文数", u"購入数", u"quantity", u"qty"};
const Words kLineAmount{u"itemprice", u"金額"};
const Words kSubtotal{u"商品合計", u"商品小計", u"小計", u"商品代金", u"商品金額", u"subtotal"};
const Words kTotal{u"合計", u"total", u"請求", u"支払", u"payment"};
const Words kUnitPrice{u"単価", u"価格", u"値段", u"売価", u"price"};
// Checked on the whole header: "受注番号" names no orderer.
const Words kOrderNumber{
    u"注文番号",     u"受注番号", u"注文id",      u"注文コード",   u"受注id",
    u"受注コード",   u"売上id",   u"売上番号",    u"取引id",       u"取引番号",
    u"購入id",       u"購入番号", u"オーダーid",  u"オーダー番号", u"受付番号",
    u"受付id",       u"申込番号", u"申込id",      u"申し込み番号", u"注文管理番号",
    u"受注管理番号", u"orderid",  u"ordernumber", u"ordername",    u"ordercode"};
// "No" only at the end: "Order Notes" holds no number.
const Words kOrderNumberNo{u"注文no", u"受注no", u"売上no", u"オーダーno", u"受付no", u"orderno"};
const Words kSlipNumber{u"伝票番号"};
const Words kSlipNumberNo{u"伝票no"};
// Matches "Order #" too, since the # is dropped in normalized(); "orderdate" is not equal and
// stays without a role.
const Words kOrderAlone{u"order"};
const Words kFullName{u"氏名", u"姓名", u"名前", u"なまえ", u"宛名", u"fullname"};
const Words kFamilyName{u"名字", u"苗字", u"lastname", u"familyname", u"surname"};
const Words kGivenName{u"firstname", u"givenname"};
// Single characters are too common to be looked for anywhere in a header, so these and kGivenStart
// count only at its beginning: 会社名 must not become a given name.
const Words kFamilyStart{u"姓", u"氏"};
const Words kGivenStart{u"名"};

// The last number in the text.
int indexIn(const QString& text) {
    // Scans back from the end to the last run of digits, so text after the number does no harm:
    // "住所2番地" gives 2, "商品10" gives 10.
    qsizetype end = text.size();
    while (end > 0 && !text[end - 1].isDigit()) {
        --end;
    }
    qsizetype start = end;
    while (start > 0 && text[start - 1].isDigit()) {
        --start;
    }
    // At most four digits are converted, which keeps toInt within range for a header with a long
    // number.
    return start < end ? text.sliced(start, std::min<qsizetype>(end - start, 4)).toInt() : 0;
}

// The text without the number at its end ("商品2" → "商品").
QString withoutNumber(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isDigit()) {
        --end;
    }
    return text.first(end);
}

// The part of a split name that a suffix names, where the rest is a name word ("お名前" +
// "姓"); None otherwise.
HeaderRole namePartBySuffix(const QString& rest) {
    for (const auto& [suffixes, part] :
         {std::pair{&kFamilySuffix, FamilyName}, std::pair{&kGivenSuffix, GivenName}}) {
        const qsizetype at = suffixes->endOf(rest);
        if (at > 0 && kFullName.foundIn(rest.first(at))) {
            return part;
        }
    }
    return None;
}

HeaderRole roleOf(const QString& rest, const QString& whole) {
    if (kNothing.foundIn(rest) || (kReadingSuffix.endOf(rest) > 0 && kFullName.foundIn(rest))) {
        return None;
    }
    if (kPostalCode.foundIn(rest)) {
        return PostalCode;
    }
    if (kTelephone.foundIn(rest)) {
        return Telephone;
    }
    if (kPrefecture.foundIn(rest)) {
        return Prefecture;
    }
    if (kCity.foundIn(rest)) {
        return City;
    }
    if (kTown.foundIn(rest)) {
        return Town;
    }
    if (kStreet.foundIn(rest)) {
        return Street;
    }
    if (kBuilding.foundIn(rest)) {
        return Building;
    }
    if (kAddress.foundIn(rest)) {
        return Address;
    }
    if (kCompany.foundIn(rest)) {
        return Company;
    }
    // Items before names: 商品名 ends in 名.
    if (kItem.foundIn(rest) || kItemAlone.equals(withoutNumber(rest))) {
        return kItemCode.foundIn(rest) ? None : Item;
    }
    if (kQuantity.foundIn(rest)) {
        return Quantity;
    }
    if (kSubtotal.foundIn(rest)) {
        return Subtotal;
    }
    if (kTotal.foundIn(rest)) {
        return None;
    }
    // Amazon's item-price is the price of the row's items together; Shopify's Lineitem price
    // is that of one.
    if (whole == u"itemprice"_s || kLineAmount.equals(rest)) {
        return LineAmount;
    }
    if (kUnitPrice.foundIn(rest)) {
        return UnitPrice;
    }
    if (kOrderAlone.equals(withoutNumber(rest))) {
        return OrderNumber;
    }
    if (const HeaderRole part = namePartBySuffix(rest); part != None) {
        return part;
    }
    if (kFullName.foundIn(rest)) {
        return FullName;
    }
    if (kFamilyName.foundIn(rest)) {
        return FamilyName;
    }
    if (kGivenName.foundIn(rest)) {
        return GivenName;
    }
    if (rest == u"name"_s) {
        return whole == rest ? BareName : FullName;
    }
    if (kFamilyStart.startOf(rest)) {
        return FamilyName;
    }
    if (kGivenStart.startOf(rest)) {
        return GivenName;
    }
    return None;
}

// A role of an address block: what a side word in front of a header can belong to.
bool namesAnAddressee(HeaderRole role) {
    switch (role) {
        case PostalCode:
        case Telephone:
        case Prefecture:
        case City:
        case Town:
        case Street:
        case Building:
        case Address:
        case Company:
        case FullName:
        case FamilyName:
        case GivenName:
            return true;
        default:
            return false;
    }
}

}  // namespace

HeaderMeaning headerMeaning(QStringView header) {
    const QString whole = normalized(header);
    if (kShippingCharge.foundIn(whole) || whole == u"shipping"_s) {
        return {HeaderSide::Neutral, Shipping, 0};
    }
    // A rate column or a reduced-rate flag before other tax columns, which mean nothing here.
    if (kReducedRate.foundIn(whole)) {
        return {HeaderSide::Neutral, ReducedRate, 0};
    }
    if (kTaxRate.foundIn(whole)) {
        return {HeaderSide::Neutral, TaxRate, 0};
    }
    if (kTax.foundIn(whole)) {
        return {};
    }
    if (kDeliveryTime.foundIn(whole)) {
        return {HeaderSide::Neutral, DeliveryTime, 0};
    }
    if (kDeliveryDate.foundIn(whole)) {
        return {HeaderSide::Neutral, DeliveryDate, 0};
    }
    if (kOrderDate.foundIn(whole)) {
        return {HeaderSide::Neutral, OrderDate, 0};
    }
    if (kOrderNumber.foundIn(whole) || kOrderNumberNo.endOf(whole) >= 0) {
        return {HeaderSide::Neutral, OrderNumber, 0};
    }
    if (kSlipNumber.foundIn(whole) || kSlipNumberNo.endOf(whole) >= 0) {
        return {HeaderSide::Neutral, SlipNumber, 0};
    }
    QString rest = whole;
    HeaderSide side = HeaderSide::Neutral;
    if (kRecipient.removeFrom(rest)) {
        side = HeaderSide::Recipient;
    } else if (kOrderer.removeFrom(rest)) {
        side = HeaderSide::Orderer;
    } else if (!kNothing.foundIn(rest)) {
        for (const auto& [prefixes, prefixSide] :
             {std::pair{&kRecipientPrefix, HeaderSide::Recipient},
              std::pair{&kOrdererPrefix, HeaderSide::Orderer}}) {
            QString unprefixed = rest;
            if (prefixes->removePrefixFrom(unprefixed) && !unprefixed.isEmpty() &&
                namesAnAddressee(roleOf(unprefixed, whole))) {
                rest = unprefixed;
                side = prefixSide;
                break;
            }
        }
    }
    // "お届け先様氏名", "ご注文者様電話番号".
    if (side != HeaderSide::Neutral && rest.startsWith(u'様')) {
        rest.remove(0, 1);
    }
    const HeaderRole role = roleOf(rest, whole);
    return {side, role, role == None ? 0 : indexIn(rest)};
}
