// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_DISPLAYACCESSIBILITY_H
#define TARVOLIN_DISPLAY_DISPLAYACCESSIBILITY_H

#include <QString>

QT_BEGIN_NAMESPACE
class QAccessibleInterface;
class QObject;
QT_END_NAMESPACE

// The accessible classes of this layer's widgets, handed out by one factory, as the toolkit
// hands out its own: the program installs it once, at start-up (QAccessible::installFactory),
// and a widget never names its accessible class. A MarkedTextView is a read-only, selectable
// text (MarkedTextAccessible).
namespace DisplayAccessibility {

// The interface for object, whose class is className; nullptr when it is none of this layer's.
QAccessibleInterface *create(const QString &className, QObject *object);

} // namespace DisplayAccessibility

#endif // TARVOLIN_DISPLAY_DISPLAYACCESSIBILITY_H
