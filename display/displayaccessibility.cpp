// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/displayaccessibility.h"

#include "display/markedtextaccessible.h"
#include "display/markedtextview.h"

using namespace Qt::StringLiterals;

namespace DisplayAccessibility {

QAccessibleInterface *create(const QString &className, QObject *object)
{
    // Qt asks again with the name of each base class, so a subclass is served too. A null object
    // fails the cast and ends in nullptr.
    if (className == u"MarkedTextView"_s) {
        if (auto *view = qobject_cast<MarkedTextView *>(object))
            return new MarkedTextAccessible(view);
    }
    return nullptr;
}

} // namespace DisplayAccessibility
