#pragma once

#include <QString>
#include <QStringView>
#include <optional>

/// What a plain line of a destination block holds, judged from its content: the block's rules
/// decide on these facts, never on the text itself. Each fact is worked out once, when a rule
/// first asks for it, so a line that an early rule takes costs no more.
class LineFacts {
public:
    explicit LineFacts(const QString& text);

    /// The whole line, blanks at its ends removed.
    const QString& line() const { return line_; }
    /// A postal code at its start ("〒100-0001 …", or a line that is the code alone).
    const QString& zip() const { return zip_; }
    /// The line after that postal code; the facts below are about it.
    const QString& rest() const { return rest_; }
    /// The number, when rest is a telephone number with at most a word such as TEL.
    const QString& tel() const { return tel_; }

    bool sameAsOrderer() const;   ///< ご注文者と同じ, 同上
    bool prefectureOnly() const;  ///< 東京都
    bool address() const;         ///< an address line by its content
    bool building() const;        ///< ビル, 号室, a number that is no telephone, … 様方
    bool buildingWord() const;    ///< holds a building word
    bool collection() const;      ///< held for collection: 郵便局留め, 私書箱
    bool item() const;            ///< a line of an item table: price, quantity, pack
    bool prose() const;           ///< a sentence
    bool kanaOnly() const;        ///< a reading
    bool kanaWord() const;        ///< a reading without blanks (a building's name in kana)
    bool company() const;         ///< a company's name (株式会社 …, 御中)
    bool organisation() const;    ///< a company's, a hospital's, a school's … name
    bool department() const;      ///< 営業部, 大阪支店
    bool otherPart() const;       ///< a word of another part of the mail (商品, 備考 …)
    bool digit() const;           ///< holds a digit
    bool startsWithDigit() const;
    bool honorific() const;  ///< ends with 様, さま, 殿, 御中
    /// An address written inside a sentence ("送り先は〒100-0001 東京都…1-1まで"), else empty.
    const QString& addressInSentence() const;

private:
    template <typename Judge>
    bool cached(std::optional<bool>& fact, Judge judge) const {
        if (!fact) {
            fact = judge();
        }
        return *fact;
    }

    QString line_;
    QString zip_;
    QString rest_;
    QString tel_;
    mutable std::optional<bool> sameAsOrderer_, prefectureOnly_, address_, building_, buildingWord_,
        collection_, item_, prose_, kanaOnly_, company_, organisation_, department_, honorific_,
        otherPart_;
    mutable std::optional<QString> addressInSentence_;
};
