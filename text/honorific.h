#pragma once

#include <QStringView>

/// True when the name, trimmed, already ends with an honorific: 様, さま, 殿 or 御中, after
/// optional blanks. A name that ends in 様方 (care of) ends with 方 and has none.
bool endsWithHonorific(QStringView name);

/// The name trimmed of blanks (the ideographic space too), without a trailing 様, さま or 殿 and
/// the blanks before it; 御中 stays, since it belongs to a company's name.
QStringView withoutPersonalHonorific(QStringView name);
