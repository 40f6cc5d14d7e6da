/*
 * Maps each number in StringId to its fixed text through one switch, so a new text needs both a
 * constant and a case here.
 */
#include "resources/dialogs/StringTable.h"

namespace zorvik {

QString LoadString(int id)
{
    switch (id) {
    case StringId::kAboutMenuEntry: return QStringLiteral("&About Zorvik...");
    case StringId::kPressCalculate: return QStringLiteral("Press Calculate to fill list");
    case StringId::kCalculating: return QStringLiteral("Calculating....   Please wait.");
    case StringId::kNoMatch: return QStringLiteral("No network matches the chosen values.");
    default: return {};
    }
}

}  // namespace zorvik
