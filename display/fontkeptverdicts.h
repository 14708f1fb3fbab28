// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_FONTKEPTVERDICTS_H
#define TARVOLIN_DISPLAY_FONTKEPTVERDICTS_H

#include <QFont>
#include <QHash>
#include <QString>

#include <memory>

// What is kept of a font's answers, one Verdicts for each font asked (by its key, a few fonts at
// most: all are dropped past that bound), the last font asked at hand, as a text's pieces all
// ask for the same one. For the sources of this layer only; the GUI thread's, like the fonts.
template<typename Verdicts>
Verdicts &verdictsFor(const QFont &font)
{
    constexpr qsizetype maxFonts = 16;
    static QHash<QString, std::shared_ptr<Verdicts>> fonts;
    static QFont lastFont;
    static std::shared_ptr<Verdicts> last;
    if (last && font == lastFont && font.resolveMask() == lastFont.resolveMask())
        return *last;
    const QString key = font.key();
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        if (fonts.size() >= maxFonts)
            fonts.clear();
        found = fonts.insert(key, std::make_shared<Verdicts>());
    }
    lastFont = font;
    last = found.value();
    return *last;
}

#endif // TARVOLIN_DISPLAY_FONTKEPTVERDICTS_H
