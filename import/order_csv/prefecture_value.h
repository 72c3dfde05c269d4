#pragma once

#include <QString>
#include <QStringList>

/// The prefecture that the prefecture columns of a row give: a name as it is ("東京都"), a name
/// without its 都/府/県 ("東京"), an ISO 3166-2 code ("JP-13", "JP13"), a number 1 to 47 in
/// the order of the ISO codes ("13", "01") or a Latin name ("Tokyo", "Tōkyō-to", "Osaka-fu"),
/// as the Japanese name. Of several columns (a code and a name) the last one that gives a
/// prefecture counts; when none does, the last cell that is not empty stands as it is.
QString prefectureOf(const QStringList& cells);
