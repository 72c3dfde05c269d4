#include "import/order_mail/caption_words.h"

#include <QHash>
#include <QList>
#include <algorithm>

namespace {

const CaptionWord<MailBlock> kBlockWords[] = {
    {u"お届け先", MailBlock::Recipient},     {u"お届先", MailBlock::Recipient},
    {u"届け先", MailBlock::Recipient},       {u"届先", MailBlock::Recipient},
    {u"ご送付先", MailBlock::Recipient},     {u"送付先", MailBlock::Recipient},
    {u"ご配送先", MailBlock::Recipient},     {u"配送先", MailBlock::Recipient},
    {u"お送り先", MailBlock::Recipient},     {u"送り先", MailBlock::Recipient},
    {u"ご発送先", MailBlock::Recipient},     {u"発送先", MailBlock::Recipient},
    {u"配達先", MailBlock::Recipient},       {u"宛先", MailBlock::Recipient},
    {u"出荷先", MailBlock::Recipient},       {u"納品先", MailBlock::Recipient},
    {u"お受取人", MailBlock::Recipient},     {u"受取人情報", MailBlock::Recipient},
    {u"ギフト送付先", MailBlock::Recipient}, {u"受取人", MailBlock::Recipient},
    {u"受け取り人", MailBlock::Recipient},   {u"お受け取り人", MailBlock::Recipient},
    {u"お申込者", MailBlock::Orderer},       {u"申込者", MailBlock::Orderer},
    {u"お申し込み者", MailBlock::Orderer},   {u"送り主", MailBlock::Orderer},
    {u"ご依頼者", MailBlock::Orderer},       {u"ご注文者", MailBlock::Orderer},
    {u"注文者", MailBlock::Orderer},         {u"ご注文主", MailBlock::Orderer},
    {u"注文主", MailBlock::Orderer},         {u"ご購入者", MailBlock::Orderer},
    {u"購入者", MailBlock::Orderer},         {u"ご請求先", MailBlock::Orderer},
    {u"請求先", MailBlock::Orderer},         {u"ご依頼主", MailBlock::Orderer},
    {u"依頼主", MailBlock::Orderer},         {u"ご依頼人", MailBlock::Orderer},
    {u"依頼人", MailBlock::Orderer},         {u"お客様", MailBlock::Orderer},
    {u"差出人", MailBlock::Orderer},         {u"ご契約者", MailBlock::Orderer},
    {u"契約者", MailBlock::Orderer},
};

const CaptionWord<MailField> kFieldWords[] = {
    {u"お名前", MailField::Name},
    {u"御名前", MailField::Name},
    {u"おなまえ", MailField::Name},
    {u"名前", MailField::Name},
    {u"氏名", MailField::Name},
    {u"ご氏名", MailField::Name},
    {u"御氏名", MailField::Name},
    {u"姓名", MailField::Name},
    {u"宛名", MailField::Name},
    {u"受取人", MailField::Name},
    {u"受取人名", MailField::Name},
    {u"受取人氏名", MailField::Name},
    {u"受取人様", MailField::Name},
    {u"担当者", MailField::Name},
    {u"担当", MailField::Name},
    {u"ご担当", MailField::Name},
    {u"担当者名", MailField::Name},
    {u"ご担当者", MailField::Name},
    {u"ご担当者名", MailField::Name},
    {u"ご担当者様", MailField::Name},
    {u"ご芳名", MailField::Name},
    {u"芳名", MailField::Name},
    {u"フルネーム", MailField::Name},
    {u"Name", MailField::Name},
    {u"NAME", MailField::Name},
    {u"name", MailField::Name},
    {u"姓", MailField::FamilyName},
    {u"苗字", MailField::FamilyName},
    {u"名字", MailField::FamilyName},
    {u"名", MailField::GivenName},
    {u"フリガナ", MailField::Reading},
    {u"ふりがな", MailField::Reading},
    {u"ﾌﾘｶﾞﾅ", MailField::Reading},
    {u"カナ", MailField::Reading},
    {u"ｶﾅ", MailField::Reading},
    {u"かな", MailField::Reading},
    {u"ヨミガナ", MailField::Reading},
    {u"よみがな", MailField::Reading},
    {u"読み", MailField::Reading},
    {u"よみ", MailField::Reading},
    {u"セイ", MailField::Reading},
    {u"メイ", MailField::Reading},
    {u"カナ氏名", MailField::Reading},
    {u"フリガナ氏名", MailField::Reading},
    {u"会社名", MailField::Company},
    {u"会社", MailField::Company},
    {u"会社・団体名", MailField::Company},
    {u"社名", MailField::Company},
    {u"法人名", MailField::Company},
    {u"企業名", MailField::Company},
    {u"団体名", MailField::Company},
    {u"組織名", MailField::Company},
    {u"屋号", MailField::Company},
    {u"貴社名", MailField::Company},
    {u"御社名", MailField::Company},
    {u"勤務先", MailField::Company},
    {u"店舗名", MailField::Company},
    {u"部署名", MailField::Department},
    {u"部署", MailField::Department},
    {u"所属部署", MailField::Department},
    {u"所属", MailField::Department},
    {u"部課名", MailField::Department},
    {u"部門", MailField::Department},
    {u"郵便番号", MailField::PostalCode},
    {u"〒", MailField::PostalCode},
    {u"〒番号", MailField::PostalCode},
    {u"郵便", MailField::PostalCode},
    {u"ゆうびんばんごう", MailField::PostalCode},
    {u"ZIP", MailField::PostalCode},
    {u"Zip", MailField::PostalCode},
    {u"zip", MailField::PostalCode},
    {u"ZIP CODE", MailField::PostalCode},
    {u"Zip Code", MailField::PostalCode},
    {u"Zip code", MailField::PostalCode},
    {u"Postal Code", MailField::PostalCode},
    {u"Postal code", MailField::PostalCode},
    {u"都道府県", MailField::Prefecture},
    {u"都道府県名", MailField::Prefecture},
    {u"県名", MailField::Prefecture},
    {u"市区町村", MailField::City},
    {u"市区町村名", MailField::City},
    {u"市町村", MailField::City},
    {u"市町村名", MailField::City},
    {u"市区郡", MailField::City},
    {u"住所", MailField::Address},
    {u"ご住所", MailField::Address},
    {u"御住所", MailField::Address},
    {u"おところ", MailField::Address},
    {u"所在地", MailField::Address},
    {u"ご所在地", MailField::Address},
    {u"住所1", MailField::Address},
    {u"ご住所1", MailField::Address},
    {u"住所①", MailField::Address},
    {u"おところ1", MailField::Address},
    {u"おところ①", MailField::Address},
    {u"Address", MailField::Address},
    {u"ADDRESS", MailField::Address},
    {u"address", MailField::Address},
    {u"都道府県・市区町村", MailField::Address},
    {u"都道府県市区町村", MailField::Address},
    {u"市区町村・番地", MailField::Address},
    {u"市区町村番地", MailField::Address},
    {u"番地", MailField::Street},
    {u"町名・番地", MailField::Street},
    {u"町名番地", MailField::Street},
    {u"町域・番地", MailField::Street},
    {u"町名・番地等", MailField::Street},
    {u"丁目・番地", MailField::Street},
    {u"番地以降", MailField::Street},
    {u"町名", MailField::Street},
    {u"町域", MailField::Street},
    {u"以降の住所", MailField::Street},
    {u"それ以降の住所", MailField::Street},
    {u"番地・建物名", MailField::Street},
    {u"住所2", MailField::Building},
    {u"ご住所2", MailField::Building},
    {u"住所②", MailField::Building},
    {u"住所3", MailField::Building},
    {u"おところ2", MailField::Building},
    {u"おところ②", MailField::Building},
    {u"建物名", MailField::Building},
    {u"建物", MailField::Building},
    {u"建物名等", MailField::Building},
    {u"建物名・部屋番号", MailField::Building},
    {u"建物名・部屋番号等", MailField::Building},
    {u"建物名・号室", MailField::Building},
    {u"建物・部屋番号", MailField::Building},
    {u"マンション名", MailField::Building},
    {u"マンション・ビル名", MailField::Building},
    {u"マンション名・部屋番号", MailField::Building},
    {u"ビル・マンション名", MailField::Building},
    {u"ビル名", MailField::Building},
    {u"アパート名", MailField::Building},
    {u"アパート・マンション名", MailField::Building},
    {u"部屋番号", MailField::Building},
    {u"マンション", MailField::Building},
    {u"アパート", MailField::Building},
    {u"マンション・アパート名", MailField::Building},
    {u"マンション・アパート", MailField::Building},
    {u"アパート・マンション", MailField::Building},
    {u"ビル・マンション", MailField::Building},
    {u"マンション・ビル", MailField::Building},
    {u"建物名・マンション名", MailField::Building},
    {u"建物・マンション名", MailField::Building},
    {u"マンション・建物名", MailField::Building},
    {u"ビル名・部屋番号", MailField::Building},
    {u"マンション名・号室", MailField::Building},
    {u"建物名・部屋番号・号室", MailField::Building},
    {u"建物名・号数", MailField::Building},
    {u"号室", MailField::Building},
    {u"電話番号", MailField::Telephone},
    {u"お電話番号", MailField::Telephone},
    {u"御電話番号", MailField::Telephone},
    {u"電話", MailField::Telephone},
    {u"お電話", MailField::Telephone},
    {u"御電話", MailField::Telephone},
    {u"でんわ", MailField::Telephone},
    {u"おでんわ", MailField::Telephone},
    {u"でんわばんごう", MailField::Telephone},
    {u"TEL", MailField::Telephone},
    {u"Tel", MailField::Telephone},
    {u"tel", MailField::Telephone},
    {u"TEL番号", MailField::Telephone},
    {u"Phone", MailField::Telephone},
    {u"PHONE", MailField::Telephone},
    {u"phone", MailField::Telephone},
    {u"Telephone", MailField::Telephone},
    {u"℡", MailField::Telephone},
    {u"携帯", MailField::Telephone},
    {u"携帯番号", MailField::Telephone},
    {u"携帯電話", MailField::Telephone},
    {u"携帯電話番号", MailField::Telephone},
    {u"連絡先", MailField::Telephone},
    {u"ご連絡先", MailField::Telephone},
    {u"連絡先電話番号", MailField::Telephone},
    {u"連絡先TEL", MailField::Telephone},
    {u"日中連絡先", MailField::Telephone},
    {u"日中の連絡先", MailField::Telephone},
    {u"日中連絡先電話番号", MailField::Telephone},
    {u"自宅電話", MailField::Telephone},
    {u"自宅電話番号", MailField::Telephone},
    {u"固定電話", MailField::Telephone},
    {u"緊急連絡先", MailField::SpareTelephone},
    {u"緊急連絡先電話番号", MailField::SpareTelephone},
    {u"予備電話番号", MailField::SpareTelephone},
    {u"電話番号2", MailField::SpareTelephone},
    {u"TEL2", MailField::SpareTelephone},
    {u"その他連絡先", MailField::SpareTelephone},
    {u"注文番号", MailField::OrderNumber},
    {u"ご注文番号", MailField::OrderNumber},
    {u"受注番号", MailField::OrderNumber},
    {u"オーダー番号", MailField::OrderNumber},
    {u"注文ID", MailField::OrderNumber},
    {u"注文No", MailField::OrderNumber},
    {u"注文NO", MailField::OrderNumber},
    {u"ご注文No", MailField::OrderNumber},
    {u"Order No", MailField::OrderNumber},
    {u"FAX", MailField::Other},
    {u"Fax", MailField::Other},
    {u"fax", MailField::Other},
    {u"FAX番号", MailField::Other},
    {u"ファックス", MailField::Other},
    {u"ファクス", MailField::Other},
    {u"メール", MailField::Other},
    {u"メールアドレス", MailField::Other},
    {u"Eメール", MailField::Other},
    {u"E-mail", MailField::Other},
    {u"E-Mail", MailField::Other},
    {u"e-mail", MailField::Other},
    {u"Email", MailField::Other},
    {u"EMAIL", MailField::Other},
    {u"email", MailField::Other},
    {u"MAIL", MailField::Other},
    {u"Mail", MailField::Other},
    {u"mail", MailField::Other},
    {u"PCメール", MailField::Other},
    {u"携帯メール", MailField::Other},
    {u"携帯メールアドレス", MailField::Other},
    {u"携帯アドレス", MailField::Other},
};

// The section headings of the rest of a mail, when they stand undecorated on a line.
const QStringView kOtherHeadings[] = {
    u"ご注文内容", u"ご注文商品",   u"注文内容",       u"注文商品",       u"ご注文明細",
    u"注文明細",   u"ご購入商品",   u"購入商品",       u"お買い上げ商品", u"商品",
    u"商品情報",   u"お支払い方法", u"お支払方法",     u"お支払い",       u"支払方法",
    u"支払い方法", u"決済方法",     u"配送方法",       u"お届け方法",     u"配送情報",
    u"お届け日時", u"備考",         u"その他",         u"ご注文情報",     u"注文情報",
    u"受注情報",   u"お問い合わせ", u"お問い合わせ先", u"ショップ情報",   u"店舗情報",
    u"販売元",     u"発送元",       u"ご請求金額",     u"お支払い金額",   u"合計",
};

// The headings over a form's whole content, destination and all: they begin no other part.
const QStringView kContentHeadings[] = {
    u"送信内容",     u"送信された内容", u"入力内容",       u"ご入力内容",
    u"お申込み内容", u"お申し込み内容", u"申込内容",       u"受付内容",
    u"回答内容",     u"回答の概要",     u"フォームの内容", u"ご回答内容",
};

// A word table looked up by its first character, longest words first.
template <typename T>
class WordIndex {
public:
    // N is deduced from the array, so the loop covers the whole table and no count has to be kept
    // when rows are added.
    template <std::size_t N>
    explicit WordIndex(const CaptionWord<T> (&words)[N]) {
        for (const CaptionWord<T>& word : words) {
            // Each word needs at least one character, because front() may not be called on an
            // empty text. The key is a single UTF-16 code unit, the same unit that at() reads from
            // the text it searches.
            index_[word.text.front().unicode()].append(word);
        }
        for (auto& list : index_) {
            // Puts longer words first in each list. Under 名 the order becomes 名前, 名字, 名, so the
            // given name is tried only after the two longer captions have failed; with 名 in front,
            // 名前 could be taken for a given name.
            std::stable_sort(list.begin(), list.end(),
                             [](const CaptionWord<T>& a, const CaptionWord<T>& b) {
                                 // The comparison has to be strict: with >= two words of equal
                                 // length would each come before the other, which the sort does
                                 // not allow.
                                 return a.text.size() > b.text.size();
                             });
        }
    }

    /// The longest word at the position that passes the test of what follows it.
    template <typename Follows>
    std::optional<CaptionWord<T>> at(QStringView key, qsizetype pos, Follows follows) const {
        // A position at or behind the end gives no match, so a caller may step up to the end of
        // the text without a check of its own. A negative position is not caught here and must not
        // be passed.
        if (pos >= key.size()) {
            return std::nullopt;
        }
        const auto found = index_.constFind(key.at(pos).unicode());
        // A character that begins no word ends the search after this one lookup.
        if (found == index_.cend()) {
            return std::nullopt;
        }
        for (const CaptionWord<T>& word : *found) {
            // A long word that the test refuses does not end the search; the shorter ones follow.
            // In 住所2F at position 0, 住所2 is tried first with end 3, and if the test refuses it, 住所
            // comes next with end 2. The end is counted from the start of the key, not from the
            // position.
            if (key.sliced(pos).startsWith(word.text) && follows(word, pos + word.text.size())) {
                return word;
            }
        }
        return std::nullopt;
    }

private:
    // Filled by the constructor and only read afterwards, so the order within each list holds for
    // as long as the index exists.
    QHash<char16_t, QList<CaptionWord<T>>> index_;
};

const WordIndex<MailBlock>& blockWords() {
    // Built at the first call and kept for the rest of the run, so later searches do not sort the
    // table again. The language guarantees that it is built once, even if several threads arrive
    // together.
    static const WordIndex<MailBlock> index(kBlockWords);
    return index;
}

const WordIndex<MailField>& fieldWords() {
    // A separate index, because one text can match in both tables: 受取人情報 is a block word, and its
    // beginning 受取人 is a field word for the name.
    static const WordIndex<MailField> index(kFieldWords);
    return index;
}

}  // namespace

std::optional<CaptionWord<MailBlock>> blockWordAt(QStringView key, qsizetype pos) {
    // Accepts the word whatever follows it, so the caller has to judge the rest. For 配送先住所 at
    // position 0 it gives 配送先, and the length of that word shows that the rest starts at 3.
    return blockWords().at(key, pos, [](const auto&, qsizetype) { return true; });
}

std::optional<CaptionWord<MailField>> fieldWordAt(QStringView key, qsizetype pos,
                                                  CaptionEnds ends) {
    // Hands the caller's test the whole key, so that it can look at both sides of the word; end is
    // the index just behind it, such as 6 for 電話番号 found at position 2. The test may run several
    // times in one search, once for each word that matches the text, until it accepts one.
    return fieldWords().at(key, pos, [&](const CaptionWord<MailField>& word, qsizetype end) {
        return ends(key, word, end);
    });
}

bool isOtherHeadingWord(QStringView text) {
    // The headings are two to seven characters long; most lines are longer.
    if (text.size() < 2 || text.size() > 7) {
        return false;
    }
    return std::find(std::begin(kOtherHeadings), std::end(kOtherHeadings), text) !=
           std::end(kOtherHeadings);
}

bool isContentHeadingWord(QStringView text) {
    return std::find(std::begin(kContentHeadings), std::end(kContentHeadings), text) !=
           std::end(kContentHeadings);
}
