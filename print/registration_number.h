#pragma once

#include <QString>
#include <optional>

/// A qualified-invoice issuer's registration number as it is entered and printed.
struct RegistrationNumber {
    /// "T" and the 13 digits, half-width.
    QString text;
    /// The 13 digits fail the check digit of a corporate number. An individual's number follows
    /// no published check, so this is a warning, never a refusal.
    bool corporateCheckFails = false;
};

/// The number typed: "T" (either width or case) and 13 digits of either width, blanks and
/// hyphens between them left out; nothing when it is no such number.
std::optional<RegistrationNumber> readRegistrationNumber(const QString& typed);

/// The check digit of a corporate number for its other 12 digits: 9 − (Σ Pn × Qn mod 9), Pn the
/// n-th digit counted from the lowest, Qn 1 for odd n and 2 for even n.
int corporateCheckDigit(const QString& twelveDigits);

/// What the operator is told about a typed number: empty when it is well formed and passes the
/// check, else a Japanese message ("法人番号としては誤りです" for a failed check).
QString registrationNumberProblem(const QString& typed);
