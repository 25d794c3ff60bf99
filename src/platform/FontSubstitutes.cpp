/*
 * Registers the same ordered list of fallback families for both font names, so Qt tries them in
 * turn.
 */
#include "FontSubstitutes.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutes() {
  const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                            QStringLiteral("DejaVu Sans Condensed")};
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
  QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
}
