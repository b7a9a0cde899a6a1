#pragma once

#include "lectures/records.h"

#include <QList>

class QVBoxLayout;
class QWidget;

// The parts that the phone lecture pages share.
namespace lectures::phone {

// A white scrolling column on the page's background, inside the loading stack's content.
QWidget* scrollingColumn(QVBoxLayout** column);
// Takes every widget out of the column, keeping its closing stretch.
void clearColumn(QVBoxLayout* column);
// Puts the widget at the end of the column, above its closing stretch.
void append(QVBoxLayout* column, QWidget* widget);
// "No Data", centred.
QWidget* noData();
// The recorded lectures as cards with "Play", which pushes the phone player for the row.
void addRecordedCards(QVBoxLayout* column, const QList<RecordedListData>& lectures);
// The phone "Play" of a recorded lecture: the player page with the row's video (absent or not) and title.
void openPlayer(const RecordedListData& lecture);

} // namespace lectures::phone
