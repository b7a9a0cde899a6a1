/*
 * Writes each line unquoted through Qt's info or warning logging.
 */
#include "log.h"

#include <QtDebug>

void log(const QString& line)
{
    qInfo().noquote() << line;
}

void logWarning(const QString& line)
{
    qWarning().noquote() << line;
}
