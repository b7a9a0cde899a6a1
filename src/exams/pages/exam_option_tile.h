#pragma once

#include "exam_look.h"

#include <QAbstractButton>
#include <QWidget>

class QLabel;

// The marker at the left of an option tile: the check symbol on the desktop, the circle on the phone.
// It alone answers a tap.
class ExamOptionMarker : public QAbstractButton {
    Q_OBJECT
public:
    ExamOptionMarker(ExamSet set, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ExamSet m_set;
};

// One option of the current question: its marker and its text (plain text, never HTML; wrapped, a
// word longer than a line broken inside it), selected when the recorded answer is its number.
// Restyling for a new answer touches nothing else.
class ExamOptionTile : public QWidget {
    Q_OBJECT
public:
    ExamOptionTile(int number, const QString& text, ExamSet set, QWidget* parent = nullptr);

    int number() const { return m_number; }
    QString text() const;
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    ExamOptionMarker* marker() const { return m_marker; }

signals:
    // The marker was tapped: the option's number (1 for the first).
    void chosen(int number);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    int m_number;
    ExamSet m_set;
    bool m_selected = false;
    ExamOptionMarker* m_marker;
    QLabel* m_text;
};
