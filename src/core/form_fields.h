#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The fields of one web-service request, in the order they go on the wire; every value is text.
using FormFields = QList<QPair<QString, QString>>;
