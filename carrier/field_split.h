#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

/// How a field of a carrier's file measures its limit.
enum class WidthRule {
    /// Any width, the limit in full-width characters: a half-width one counts half ("幅").
    Mixed,
    /// Written full-width, the limit in characters ("全角").
    Full,
    /// Written half-width, the limit in characters; a character without a half-width form does
    /// not fit ("半角").
    Half,
};

/// A field's width rule and limit; a limit of 0 means none.
struct FieldLimit {
    WidthRule rule = WidthRule::Mixed;
    int limit = 0;

    bool operator==(const FieldLimit&) const = default;
};

/// The text written as the rule writes it (full- or half-width forms; half-width katakana
/// always widened where the rule allows full-width).
QString writtenForm(QStringView text, WidthRule rule);

/// Whether a text in its written form fits the field.
bool fitsField(QStringView written, FieldLimit field);

/// Lays the parts of an address (its lines, in order) over fields of the given limits, each
/// field in its written form. The parts go one to a field when they fit so; otherwise the text
/// is broken only at natural boundaries (where the parts met, after or before the street number,
/// at a blank, after 都, 道, 府, 県, 郡, 市, 区, 町 or 村), filling the first fields as far as they
/// take. Nothing is cut away: the fields joined in order give the parts joined, less the blanks
/// at the boundaries. Nothing when the text cannot be laid so.
std::optional<QStringList> layOverFields(const QStringList& parts,
                                         std::span<const FieldLimit> fields);

/// A name too long for its field, parted at a blank: the longest tail that fits the name field
/// stays the name, and what stands before it (a company, a department) is laid over the company
/// fields. Nothing when no such parting fits. The result holds the company fields, then the name.
std::optional<QStringList> partName(QStringView name, std::span<const FieldLimit> companyFields,
                                    FieldLimit nameField);
