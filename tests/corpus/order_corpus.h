#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <random>

#include "tests/corpus/postal_towns.h"
#include "text/destination.h"

/// The lines as one text.
inline QString joined(const QStringList& lines) {
    return lines.join(u'\n');
}

/// One generated order text and the five fields a careful person would type from it.
struct CorpusText {
    QString layout;
    QString text;
    Destination truth;
};

/// Generates the order texts shops paste, from real towns of Japan Post's data: plain lines,
/// captions with the value on the same or the next line, blocks under headings, orderer and
/// recipient blocks, whole confirmation mails, spreadsheet rows, company addressees, names in
/// parts and everything on one line. Each varies wording, order, decoration, blank lines,
/// widths, mail addresses, readings and buildings. The same seed gives the same texts.
class OrderCorpus {
public:
    OrderCorpus(const QList<PostalTown>& towns, quint32 seed);

    static QStringList layouts();
    CorpusText generate(const QString& layout);

    /// An addressee: a real town with a made-up street number, building, name and telephone.
    struct Person {
        QString zip;  ///< NNN-NNNN
        QString prefecture;
        QString city;
        QString town;    ///< half-width digits
        QString street;  ///< half-width digits: 1-2-3, 1丁目2番3号, 123番地 …
        QString building;
        QString family;
        QString given;
        QString familyKana;
        QString givenKana;
        QString tel;  ///< with hyphens
        QString mail;
        QString townAsWritten;  ///< as Japan Post writes it
    };

    /// How one text is written.
    struct Style {
        bool wide = false;             ///< digits (and Latin letters) of the numbers full-width
        bool longVowel = false;        ///< with wide: ー between digits instead of －
        QString nameBlank;             ///< between family and given name: " ", "　" or nothing
        QString honorific;             ///< after the name: "", " 様", "様", " さま", " 殿" …
        bool blankLines = false;       ///< blank lines between the lines
        bool prefectureBlank = false;  ///< a blank after the prefecture in the address
        QString buildingBlank;         ///< between the address and a building on its line
    };

    /// Where the building stands: its own line or caption, after the address with a blank, or
    /// glued to it.
    enum class BuildingAt { Apart, AfterBlank, Glued };

    /// The lines of one addressee's block, and how its building and telephone were written.
    struct Written {
        QStringList lines;
        BuildingAt at = BuildingAt::Apart;
        int telFormat = -1;  ///< -1: no telephone
    };

private:
    int below(int n);
    bool chance(int percent);
    QString pick(std::initializer_list<QStringView> choices);

    Person person();
    Style style();
    QString street();
    QString building();
    QString telephone();

    // Writing the values as the text shows them.
    QString digits(const Style& s, const QString& text) const;
    QString zipText(const Style& s, const Person& p, bool mark, bool hyphen) const;
    QString telText(const Style& s, const Person& p, int format) const;
    QString addressText(const Style& s, const Person& p, bool withPrefecture) const;
    QString buildingText(const Style& s, const Person& p) const;
    QString nameText(const Style& s, const Person& p) const;
    QString readingText(const Person& p) const;
    QString addressWithBuilding(const Style& s, const Person& p, BuildingAt at) const;

    // The fields a person types from it.
    bool hasTruth(const Person& p) const;
    Destination truth(const Person& p, const Style& s, const Written& written) const;
    QString truthTel(const Style& s, const Person& p, int format) const;

    void addLine(QStringList& lines, const Style& s, const QString& line);
    QString caption(std::initializer_list<QStringView> words, const QString& value);
    QString nameLine(const Style& s, const Person& p);
    Written plainLines(const Style& s, const Person& p);
    Written captionLines(const Style& s, const Person& p);
    Written blockLines(const Style& s, const Person& p);
    QString heading(bool recipient);
    BuildingAt buildingAt();
    QString companyName();

    // The layouts (order_corpus_layouts.cpp, order_corpus_text_layouts.cpp).
    CorpusText plain();
    CorpusText captions();
    CorpusText captionsNextLine();
    CorpusText recipientHeading();
    CorpusText headingWithValue();
    CorpusText ordererAndRecipient();
    CorpusText sameAsOrderer();
    CorpusText confirmationMail();
    CorpusText spreadsheet();
    CorpusText company();
    CorpusText nameParts();
    CorpusText oneLine();
    CorpusText customerMail();
    CorpusText prefixedCaptions();
    CorpusText storefrontNotice();

    // The layouts of real mails' harder parts (order_corpus_mail_layouts.cpp).
    CorpusText internationalTelephone();
    CorpusText hintedCaptions();
    CorpusText questionAnswer();
    CorpusText recipientSaysSame();
    CorpusText signatureMail();
    CorpusText itemsAfterRecipient();
    CorpusText heldOrOrganisation();
    CorpusText addressInSentence();
    QString otherTelephone();

    const QList<PostalTown>& towns_;
    std::mt19937 random_;
    QString captionForm_;  ///< how this text writes a caption and its value
};
