#pragma once

#include <QString>

/// The Japanese user guide's Markdown file: the installed one beside the program
/// (<prefix>/share/rivo-lbl-post/guide/guide.md), else the one of the source tree the program
/// was built from; empty when neither is there.
QString userGuideFile();

/// Whether a link's fragment names a heading: the fragment as the guide's table of contents
/// writes it (lower-case, blanks as hyphens, punctuation dropped) against the heading's text.
bool fragmentNamesHeading(const QString& fragment, const QString& heading);
