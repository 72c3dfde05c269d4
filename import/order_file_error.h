#pragma once

#include <QStringList>
#include <vector>

#include "text/app_error.h"

/// An order file that could not be read; nothing of it is to be printed. The message names the
/// file, the line where it matters, and the problem.
class OrderFileError : public AppError {
public:
    enum class Kind {
        NotText,         ///< not a text file, or in no encoding the reader knows
        Syntax,          ///< broken quoting, a JSON line that is no object
        UnknownHeaders,  ///< no column recognised: a mapping is needed
        MissingColumn,   ///< some columns recognised, but not an address and a name
        Mapping,         ///< the mapping file is wrong or does not fit the file
    };

    OrderFileError(Kind kind, QString message, QStringList headers = {},
                   std::vector<QStringList> firstRows = {})
        : AppError(std::move(message)),
          kind_(kind),
          headers_(std::move(headers)),
          firstRows_(std::move(firstRows)) {}

    Kind kind() const { return kind_; }
    /// The file's header row, for the columns a mapping can name; empty when it was not reached.
    const QStringList& headers() const { return headers_; }
    /// The first rows under the headers, to show beside them when a mapping is made.
    const std::vector<QStringList>& firstRows() const { return firstRows_; }

private:
    Kind kind_;
    QStringList headers_;
    std::vector<QStringList> firstRows_;
};

/// "<file> の <line> 行目: <problem>", or "<file>: <problem>" for the file as a whole (line 0).
inline QString orderFileMessage(const QString& fileName, int line, const QString& problem) {
    return line > 0 ? QStringLiteral("%1 の %2 行目: %3").arg(fileName).arg(line).arg(problem)
                    : QStringLiteral("%1: %2").arg(fileName, problem);
}
