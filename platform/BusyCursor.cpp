#include "BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
// Live BusyCursor objects. Qt's override-cursor stack nests on its own; the count answers
// IsActive without guessing who pushed what onto that stack.
int liveCount = 0;
}  // namespace

BusyCursor::BusyCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ++liveCount;
}

BusyCursor::~BusyCursor()
{
    --liveCount;
    QGuiApplication::restoreOverrideCursor();
}

bool BusyCursor::IsActive() { return liveCount > 0; }

void BusyCursor::Reapply()
{
    if (IsActive()) QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
}
