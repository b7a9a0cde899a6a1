#pragma once

class FlowLayout;
class QLabel;
class QScrollArea;
class QString;
class QVBoxLayout;
class QWidget;

// The parts the exam list pages (the tests of a series, the series of a type, the phone's choice of
// test) build alike on both screen sets.
namespace exam_lists {

// A frameless scroll area on the page background that gives its content the whole width.
QScrollArea* scroll(QWidget* content, QWidget* parent = nullptr);
// The desktop pane's heading: plain text in the large font.
QLabel* heading(QWidget* parent);
// "No Data", centred, shown while a list is empty.
QLabel* noData(QWidget* parent);
// What an empty list says: the load-failed message after its load failed, "No Data" otherwise.
QString emptyText(bool loadFailed);
// The desktop cards, wrapping into rows with the same gap across and down.
FlowLayout* cardFlow(QWidget* cards);
// The phone's column of cards.
QVBoxLayout* phoneColumn(QWidget* content);
// The phone page: the exam app bar with the title above the body, which takes the rest.
void layOutPhonePage(QWidget* page, const QString& title, QWidget* body);
// A list card's background: the raised card on the phone, a white box in the divider's colour on the
// desktop.
void paintCard(QWidget* card, bool phone, double outlineWidth);

} // namespace exam_lists
