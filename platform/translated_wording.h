#pragma once

#include "search/route_points.h"
#include "wording/wording.h"

#include <QString>

// The core's texts in the language the program speaks, through the translations loaded at start;
// a text without a translation stays English.
const Wording& TranslatedWording();

// A counted text of the window's own: in English one for a count of 1 and many for any other;
// a translation gives its own form for each plural. Mark many with QT_TRANSLATE_N_NOOP(context,
// many) (or VANTRELL_COUNTED_TEXT) so that the translators find it; one needs no mark. A %n in
// either is the count, as in a tr() with a count.
QString CountedText(const char* context, const char* one, const char* many, qint64 count);

// A cell as every text of the program names it, in the language spoken: "4,3" in English.
QString TranslatedCellName(RoutePoint cell);
